#pragma once

#include <set>
#include <string>

#include "engine/data/FieldVisitor.h"

namespace engine {

// Reads bound fields from one JSON object ({"_speed": 3, ...}). A field that
// is absent keeps the value it has; a key that no field takes is reported by
// ReportUnknown.
//
// Errors: bad data: a value of the wrong kind and a key that no field takes are located errors in
// the context.
class JsonFieldReader : public FieldVisitor {
 public:
  JsonFieldReader(const nlohmann::json& object, FieldReadContext& ctx)
      : object_(object), ctx_(ctx) {}

  void ReportUnknown();

 protected:
  void Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) override;

 private:
  const nlohmann::json& object_;
  FieldReadContext& ctx_;
  std::set<std::string, std::less<>> used_;
};

// Reads `fields` (a JSON object) into an object through its Fields binding,
// reporting unknown keys; `bind` calls the object's Fields.
template <class Bind>
void ReadFieldsWith(Bind&& bind, const nlohmann::json& fields, FieldReadContext& ctx) {
  if (!fields.is_object()) return ctx.WrongType("an object of fields", fields);
  JsonFieldReader reader(fields, ctx);
  bind(static_cast<FieldVisitor&>(reader));
  reader.ReportUnknown();
}

}  // namespace engine
