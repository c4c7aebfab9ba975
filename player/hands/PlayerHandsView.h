#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class RunController;

// Stand-in: the player's hands. So far it only keeps the run controller the
// hub gives it; the held items, the animations and their hit and shot
// signals come with the hands view.
class PlayerHandsView : public engine::Component {
 public:
  void SetRunController(RunController* runController);
  RunController* GetRunController() const;

 private:
  engine::Ref<RunController> runController_;
};
