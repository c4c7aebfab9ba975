#pragma once

#include <vector>

#include "core/ui/Window.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tasks/Task.h"

class Item;

// The reward of a finished task: up to as many item icons as the window has
// slots, each with "x" and its count, and two answers: claim it, or claim it
// three times for a rewarded video (the first task's triple reward is free).
//
// The first tap on either button makes both inert. The reward is always in
// the backpack and the balance (or, for coins the balance's pause refused,
// kept in the task record until it takes them) before the window closes; the
// close advances the task list and saves the whole game. A video closed early
// or one that fails gives the single reward.
class TaskRewardWindow : public Window {
 public:
  // Coins a reward pays (the save system adds them to the balance).
  static inline engine::Event<int> AddTaskRewardMoney;
  static inline engine::Event<> OnCloseWindow;

  void Init(const TaskReward& reward, int taskNumber);
  void Hide() override;

  void OnClaimClicked();
  void OnClaimRVClicked();
  // Grants the reward once the given times over (1 or 3).
  void GetReward();
  void GetRVReward();

  bool IsShown() const { return isShown_; }
  int LastRewardKoef() const { return lastRewardKoef_; }
  int TaskNumber() const { return taskNumber_; }
  // True once a claim was tapped, until the next reward is offered.
  bool IsClaiming() const { return isClaiming_; }

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("OnClaimClicked", &TaskRewardWindow::OnClaimClicked);
    c.Add("OnClaimRVClicked", &TaskRewardWindow::OnClaimRVClicked);
  }

 private:
  void SetCanvasEnabled(bool enabled);
  void SetButtonsInteractable(bool on);
  // Grants at `koef` and closes the window; once per offered reward.
  void GrantAndClose(int koef);
  void Grant(int koef);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<::Item> moneyItem_;
  engine::Ref<engine::SceneObject> claimRvIcon_;
  std::vector<engine::Ref<engine::Transform>> rewardPanels_;
  std::vector<engine::Ref<engine::Image>> rewardIcons_;
  std::vector<engine::Ref<engine::Text>> rewardCounters_;
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> claimX3Text_;
  engine::Ref<engine::Button> claimRVButton_;
  engine::Ref<engine::Animator> claimRVAnimator_;
  engine::Ref<engine::Text> claimText_;
  engine::Ref<engine::Button> claimButton_;
  TaskReward currentReward_;
  int lastRewardKoef_ = 1;
  int taskNumber_ = 0;
  bool isShown_ = false;
  bool isClaiming_ = false;
  bool isGranted_ = false;
};
