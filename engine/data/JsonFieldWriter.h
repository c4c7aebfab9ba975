#pragma once

#include "engine/data/FieldVisitor.h"

namespace engine {

// Writes bound fields into one JSON object, every field under its name.
class JsonFieldWriter : public FieldVisitor {
 public:
  JsonFieldWriter(nlohmann::json& object, FieldWriteContext& ctx) : object_(object), ctx_(ctx) {}

 protected:
  void Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) override;

 private:
  nlohmann::json& object_;
  FieldWriteContext& ctx_;
};

}  // namespace engine
