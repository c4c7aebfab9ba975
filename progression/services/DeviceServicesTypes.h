#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the rate prompt, the reminders, the in-app update and the about
// window's components with the data's type registry.
void RegisterDeviceServicesTypes(engine::TypeRegistry& types);
