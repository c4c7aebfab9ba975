#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the test build's screens: the HUD's developer buttons, the
// stand-in ad panel and the shader test scene's panel.
void RegisterTestScreenTypes(engine::TypeRegistry& types);
