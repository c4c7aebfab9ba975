#include "progression/tutorial/TutorialTaskPanel.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

void TutorialTaskPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_mark", mark_);
  v.Field("_tutorialText", tutorialText_);
  v.Field("Offset", Offset);
  v.Field("AnimationTime", AnimationTime);
}

void TutorialTaskPanel::Awake() {
  defaultPos_ = transform().LocalPosition();
  transform().SetLocalPosition(defaultPos_ + Offset);
}

void TutorialTaskPanel::ShowDelay(const std::string& lesson) {
  lesson_ = lesson;
  CancelCall("Show");
  CallLater("Show", AnimationTime + ShowPause);
}

void TutorialTaskPanel::Show() {
  if (!sceneObject().ActiveInHierarchy()) return;
  StopRoutine(move_);
  move_ = StartRoutine(ZeltLibrary::LocalLinearMovement(&transform(), defaultPos_, AnimationTime));
  if (engine::Text* text = tutorialText_.Get()) text->SetText(lesson_);
  StopRoutine(mark_pop_);
  if (engine::Transform* mark = mark_.Get()) mark->SetLocalScale(engine::Vec3(0.0f));
}

void TutorialTaskPanel::Done() {
  if (!sceneObject().ActiveInHierarchy()) return;
  if (engine::Transform* mark = mark_.Get()) {
    mark->SetLocalScale(engine::Vec3(0.0f));
    StopRoutine(mark_pop_);
    mark_pop_ = StartRoutine(ZeltLibrary::PopScaleFromZero(mark, MarkPopTime));
  }
  StopRoutine(move_);
  move_ = StartRoutine(HideAfterDelay());
}

engine::Routine TutorialTaskPanel::HideAfterDelay() {
  co_await engine::Wait(HideDelay);
  co_await ZeltLibrary::LocalLinearMovement(&transform(), defaultPos_ + Offset, AnimationTime);
}
