#pragma once

namespace engine {
class SceneObject;
}

// The width of the screen in the units of the canvas `object` is drawn on
// (the root canvas's rect): how far the menu screens slide to leave it.
float ScreenWidthOf(const engine::SceneObject& object);
