#pragma once

namespace engine {

class Engine;

// Installs the engine's platform modules that are not installed yet, in the
// order their frame hooks must run: screen, input (snapshot at frame start),
// UI events (before Update; layout), animation (after routines), audio,
// particles (end of frame). Call it once on a fresh engine, before building
// scenes, from the game or a test.
void InstallPlatformModules(Engine& engine);

}  // namespace engine
