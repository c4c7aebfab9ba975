#include "engine/data/EngineTypes.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  // Transforms are part of every object entry, not components of their own;
  // the engine has no other authored component yet.
  (void)types;
}

}  // namespace engine
