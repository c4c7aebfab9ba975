/*
 * Plays a script's events into the engine's input as their times come. Each call to Feed sends the
 * events that are due, in order, and stops early at a wait whose condition does not hold yet.
 * Between calls the player keeps the next event's index, how far the script's clock lags behind
 * the run's, and when the current wait began. A false return ends in a message naming the script
 * line, if the caller passed a string for it.
 */
#include "app/InputScript.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/StateReport.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "player/PlayerManager.h"
#include "player/movement/RigidbodyFirstPersonController.h"

namespace app {

using Type = ScriptEvent::Type;

namespace {

// Whether what a wait waits for is there.
bool Holds(const ScriptEvent& e, engine::Engine& engine) {
  if (!e.widget.empty()) {
    // Shown: active, every canvas it is drawn on switched on, and of some size on screen.
    engine::SceneObject* widget = engine.FindObject(e.widget);
    if (widget == nullptr || !widget->ActiveInHierarchy()) return false;
    for (const engine::SceneObject* o = widget; o != nullptr; o = o->Parent()) {
      for (const engine::Canvas* canvas : o->GetComponents<engine::Canvas>()) {
        if (!canvas->Enabled()) return false;
      }
    }
    const auto* rect = dynamic_cast<const engine::UiRect*>(&widget->transform());
    // Only an object laid out by a UiRect has a size on screen, so any other never counts as
    // shown.
    if (rect == nullptr) return false;
    const engine::Rect r = rect->WorldRect();
    return r.width > 0.0f && r.height > 0.0f;
  }
  // The whole state is captured and converted anew on every check, so a wait sees the values of
  // the current call.
  const nlohmann::ordered_json state = ToJson(CaptureState());
  const nlohmann::ordered_json::json_pointer at(e.state);
  if (!state.contains(at)) return false;
  const nlohmann::ordered_json& value = state.at(at);
  // The type is tested first because reading a null or a text as a double would throw.
  if (e.atLeast) return value.is_number() && value.get<double>() >= *e.atLeast;
  // The comparison is between JSON texts, in which a string keeps its quotes: a state of "menu"
  // matches only if `equals` has the quotes too.
  return value.dump() == e.equals;
}

}  // namespace

bool ScriptPlayer::Feed(double now, engine::Engine& engine, engine::InputInjector& input,
                        std::string* error) {
  const std::vector<ScriptEvent>& events = script_.Events();
  // now - waited_ is the script's clock. If a wait at t 5 is met when now is 8, waited_ is 3, and
  // an event at t 6 goes out once now reaches 9.
  while (next_ < events.size() && events[next_].t <= now - waited_) {
    const ScriptEvent& e = events[next_];
    if (e.type == Type::Wait) {
      // Set only on the first check of this wait, so the timeout runs from then and not from the
      // latest call.
      if (!waitingSince_) waitingSince_ = now;
      // The script's clock stays at the wait's time until what it waits for is there.
      waited_ = now - e.t;
      if (!Holds(e, engine)) {
        // True here means still waiting: next_ stays put, so the next call checks the same wait
        // again and no later event overtakes it.
        if (now - *waitingSince_ <= e.timeout) return true;
        if (error) {
          *error = "line " + std::to_string(e.line) + ": waited " + std::to_string(e.timeout) + " s for " +
                   (e.widget.empty() ? "the state's " + e.state + " to be " +
                                           (e.atLeast ? "at least " + std::to_string(*e.atLeast) : e.equals)
                                     : "the widget \"" + e.widget + "\" to show");
        }
        return false;
      }
      // Cleared so that the next wait starts a timeout of its own.
      waitingSince_.reset();
      ++next_;
      continue;
    }
    ++next_;
    switch (e.type) {
      case Type::Wait: break;
      case Type::KeyDown: input.KeyDown(e.key); break;
      case Type::KeyUp: input.KeyUp(e.key); break;
      case Type::MouseMove: input.MouseMove(*e.position); break;
      case Type::MouseDown:
        // The pointer moves first so that the press lands at the given position.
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
        // A named widget replaces any position. Its centre is looked up as the event goes out, so
        // it is where the widget stands now.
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
        // Down, move and tap need a point from the widget or the event; only a release can go
        // without one.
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
