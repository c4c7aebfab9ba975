#include "engine/data/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

void JsonFieldWriter::Visit(std::string_view name, const FieldSlot& slot, FieldFlags) {
  auto scope = ctx_.Enter(name);
  nlohmann::json value;
  slot.ops->write(slot.value, value, ctx_);
  object_[std::string(name)] = std::move(value);
}

}  // namespace engine
