#pragma once

// Something that changes while the player looks at its object (a bonfire
// shows its fuel bar): told by the object's Outline when the look starts and
// ends.
class IContainsLookEffect {
 public:
  virtual ~IContainsLookEffect() = default;
  virtual void OnStartLook() = 0;
  virtual void OnFinishLook() = 0;
};
