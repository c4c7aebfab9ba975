#include "engine/data/JsonFieldReader.h"

#include <nlohmann/json.hpp>

namespace engine {

void JsonFieldReader::Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) {
  auto it = object_.find(name);
  if (it == object_.end()) return;
  used_.emplace(name);
  auto scope = ctx_.Enter(name);
  const size_t before = ctx_.ErrorCount();
  slot.ops->read(slot.value, *it, ctx_);
  if (HasFlag(flags, FieldFlags::NonZero) && ctx_.ErrorCount() == before && slot.ops->isZero &&
      slot.ops->isZero(slot.value)) {
    ctx_.Error("must not be zero (the game divides by it)");
  }
}

void JsonFieldReader::ReportUnknown() {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (used_.count(it.key()) == 0) {
      auto scope = ctx_.Enter(it.key());
      ctx_.Error("there is no such field");
    }
  }
}

}  // namespace engine
