#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the breakables, their settings, the hittable parts and the winch.
void RegisterBreakingTypes(engine::TypeRegistry& types);
