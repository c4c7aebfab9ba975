#include "player/hands/PlayerHandsView.h"

#include "player/run/RunController.h"

void PlayerHandsView::SetRunController(RunController* runController) {
  runController_ = runController;
}

RunController* PlayerHandsView::GetRunController() const { return runController_.Get(); }
