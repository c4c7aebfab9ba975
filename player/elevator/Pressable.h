#pragma once

#include "engine/scene/Component.h"

// Something in the world the player presses through the action button (the
// elevator's control panel).
class Pressable : public engine::Component {
 public:
  virtual void Press() = 0;
};
