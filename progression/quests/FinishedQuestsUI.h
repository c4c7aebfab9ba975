#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

class Quest;

// The journal's page of finished quests: one row per quest before the current
// one; tapping a row pops up that quest's completion text for a while (one at
// a time).
class FinishedQuestsUI : public engine::Component {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
  void OnNewQuest(Quest* quest);
  void OnDetailedInfoClicked(int i);
  void DisableInfoPanel();

  bool IsShowingDetail() const { return isShowingDetail_; }
  // The rows in list order.
  std::vector<engine::SceneObject*> Rows() const;

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("DisableInfoPanel", &FinishedQuestsUI::DisableInfoPanel);
  }

 private:
  engine::Ref<engine::SceneObject> finishQuestPanel_;
  engine::Ref<engine::Transform> finishPanelsParent_;
  engine::Ref<engine::Template> rowPrefab_;
  engine::Ref<engine::SceneObject> detailedInfoPanel_;
  engine::Ref<engine::Text> detailedInfoText_;
  float detailedInfoShowTime_ = 3.0f;
  engine::Ref<engine::Text> finishedButtonText_;
  engine::Ref<engine::Text> currentTaskText_;
  engine::Ref<engine::Text> closeButtonText_;
  float animationTime_ = 0.3f;
  bool isShowingDetail_ = false;
  std::vector<engine::Ref<engine::SceneObject>> rows_;
};
