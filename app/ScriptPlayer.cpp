#include "app/InputScript.h"

#include <optional>

#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "player/movement/RigidbodyFirstPersonController.h"

namespace app {

using Type = ScriptEvent::Type;

bool ScriptPlayer::Feed(double now, engine::Engine& engine, engine::InputInjector& input,
                        std::string* error) {
  const std::vector<ScriptEvent>& events = script_.Events();
  while (next_ < events.size() && events[next_].t <= now) {
    const ScriptEvent& e = events[next_++];
    switch (e.type) {
      case Type::KeyDown: input.KeyDown(e.key); break;
      case Type::KeyUp: input.KeyUp(e.key); break;
      case Type::MouseMove: input.MouseMove(*e.position); break;
      case Type::MouseDown:
        if (e.position) input.MouseMove(*e.position);
        input.MouseDown(e.button);
        break;
      case Type::MouseUp:
        if (e.position) input.MouseMove(*e.position);
        input.MouseUp(e.button);
        break;
      case Type::TouchDown:
      case Type::TouchMove:
      case Type::TouchUp:
      case Type::Tap: {
        std::optional<engine::Vec2> at = e.position;
        if (!e.widget.empty()) {
          engine::SceneObject* widget = engine.FindObject(e.widget);
          engine::Vec2 centre;
          if (widget == nullptr || !engine::InputInjector::CenterOf(*widget, centre)) {
            if (error) {
              *error = "line " + std::to_string(e.line) + ": no active widget \"" + e.widget + "\" to touch at t " +
                       std::to_string(e.t);
            }
            return false;
          }
          at = centre;
        }
        if (e.type == Type::TouchDown) input.TouchDown(e.id, *at);
        if (e.type == Type::TouchMove) input.TouchMove(e.id, *at);
        if (e.type == Type::Tap) input.Tap(*at, e.id);
        if (e.type == Type::TouchUp) {
          if (at) input.TouchUp(e.id, *at);
          else input.TouchUp(e.id);
        }
        break;
      }
      case Type::Place: {
        PlayerManager* player = PlayerManager::Instance();
        RigidbodyFirstPersonController* mover = player != nullptr ? player->Controller() : nullptr;
        if (mover == nullptr) {
          if (error) {
            *error = "line " + std::to_string(e.line) + ": no player to place at t " +
                     std::to_string(e.t);
          }
          return false;
        }
        mover->PlaceAt(e.place, e.yaw, e.pitch);
        break;
      }
    }
  }
  return true;
}

}  // namespace app
