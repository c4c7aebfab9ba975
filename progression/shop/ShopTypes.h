#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the shop's components and its goods' asset type.
void RegisterShopTypes(engine::TypeRegistry& types);
