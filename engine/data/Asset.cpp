#include "engine/data/Asset.h"

namespace engine {

Asset::~Asset() = default;

}  // namespace engine
