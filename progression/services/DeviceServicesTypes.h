#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the rate prompt, the reminders, the in-app update, the about
// window's components and the version and frame-rate labels with their
// toggles with the data's type registry.
void RegisterDeviceServicesTypes(engine::TypeRegistry& types);
