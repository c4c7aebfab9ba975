#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the aim panel. So far only its button events exist; the panel and
// the ammunition offer come with ranged combat.
class ShootPanelUI : public engine::Component {
 public:
  static inline engine::Event<> OnStartAimPressed;
  static inline engine::Event<> OnFinishAimPressed;
  static inline engine::Event<> OnShootPressed;
};
