#pragma once

#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"

namespace engine {

// Lists the bound fields of one object: what cloning and the data check walk.
class FieldCollector : public FieldVisitor {
 public:
  struct Entry {
    std::string name;
    FieldSlot slot;
    FieldFlags flags;
  };
  const std::vector<Entry>& Entries() const { return entries_; }

 protected:
  void Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) override {
    entries_.push_back({std::string(name), slot, flags});
  }

 private:
  std::vector<Entry> entries_;
};

// Copies every bound field of `from` onto `to` (two objects of one class,
// whose fields `bind` lists), remapping references through the context.
template <class Bind>
void CopyFieldsWith(Bind&& bind, FieldCloneContext& ctx) {
  FieldCollector from;
  FieldCollector to;
  bind(static_cast<FieldVisitor&>(from), static_cast<FieldVisitor&>(to));
  if (from.Entries().size() != to.Entries().size()) {
    return ctx.Error("the class binds different fields on two instances; cannot copy it");
  }
  for (size_t i = 0; i < from.Entries().size(); ++i) {
    const auto& f = from.Entries()[i];
    const auto& t = to.Entries()[i];
    if (f.name != t.name || f.slot.ops != t.slot.ops) {
      return ctx.Error("the class binds different fields on two instances; cannot copy it");
    }
    auto scope = ctx.Enter(f.name);
    f.slot.ops->copy(t.slot.value, f.slot.value, ctx);
  }
}

}  // namespace engine
