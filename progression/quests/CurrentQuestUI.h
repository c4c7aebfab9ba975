#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Quest;

// The journal's page of the current quest: its short and full texts, its logo
// and icon, and the captions of the journal's three buttons.
class CurrentQuestUI : public engine::Component {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
  void OnNewQuest(Quest* quest);

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::SceneObject> currentQuestPanel_;
  engine::Ref<engine::Text> currentTaskShortDesc_;
  engine::Ref<engine::Text> currentTaskFullDesc_;
  engine::Ref<engine::Image> currentTaskLogo_;
  engine::Ref<engine::Image> currentTaskIcon_;
  engine::Ref<engine::Text> finishedButtonText_;
  engine::Ref<engine::Text> currentTaskText_;
  engine::Ref<engine::Text> closeButtonText_;
};
