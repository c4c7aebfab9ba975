#pragma once

#include <string>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class CollisionHandler;
class ConfirmationWindow;

// A scene exit: a trigger volume (on this object) that the player walks
// into. It asks first ("Travel to " + the target's name, "Do you want to
// leave this area?") with the player's movement off; approving saves the
// game (marked as saved on leaving the scene) and changes to the target
// scene through the loading scene; cancelling gives the player his movement
// back. A target that is not a scene of the game is refused with an error
// when approved: nothing is saved and the player stays.
class TransitionObject : public engine::Component, public IEventable {
 public:
  const std::string& TargetScene() const { return sceneNameLoad_; }
  // Whether the exit was approved and the scene change started.
  bool IsLeaving() const { return isLeaving_; }
  ConfirmationWindow* Dialog() const { return confirmationWindow_.Get(); }

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  void OnSensorEnter(engine::Collider& other);
  void OnApprove();
  void OnCancel();
  void CloseDialog();

  std::string sceneNameLoad_;
  engine::Ref<engine::SceneObject> confirmationCanvasObject_;
  engine::Ref<ConfirmationWindow> confirmationWindow_;
  // The sensor and dialog subscribed to in SetEvents.
  engine::Ref<CollisionHandler> sensor_;
  engine::Ref<ConfirmationWindow> subscribedWindow_;
  bool isAsking_ = false;
  bool isLeaving_ = false;
};
