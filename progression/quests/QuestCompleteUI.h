#pragma once

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class Quest;

// The banner that slides in with a completed quest's text, stays ShowTime
// seconds and slides back out.
class QuestCompleteUI : public engine::Component, public IEventable {
 public:
  void OnCompleteQuest(Quest* quest);
  bool IsShowing() const;

  void SetEvents() override;
  void ClearEvents() override;
  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::SceneObject> completePanel_;
  engine::Ref<engine::Text> completeText_;
  float showTime_ = 3.0f;
  engine::Vec3 defaultPos_{0.0f};
  engine::Vec3 offset_{1000.0f, 0.0f, 0.0f};
  float animationTime_ = 0.5f;
  bool eventsSet_ = false;
};
