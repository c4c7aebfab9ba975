#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "player/needs/NeedType.h"
#include "progression/tutorial/LessonData.h"
#include "progression/tutorial/PlayerActionsTypes.h"

class LessonWindow;

// After the base tutorial: one-time lessons in the lesson window, the first
// time each need or the health falls below its limit and the first time a
// random chest opens. Lessons are held back during a time skip, while the
// shop is open and right after a quest completes, and come again 2 s after
// the skip, the shop or the task reward window is over. Once the four need
// lessons and the health lesson were seen the context lessons end for good.
// The seen flags live in the tutorial record. A lesson whose card is hidden
// (its object inactive) is not shown and stays unseen.
class TutorialContextUI : public engine::Component, public ITutoriable, public IEventable {
 public:
  static constexpr float DelayToContinueShowLessons = 2.0f;
  // `_lessonsData`: the four needs by NeedType value, then health, then the
  // random chest.
  static constexpr size_t kNeedLessons = 4;
  static constexpr size_t kLessonCount = kNeedLessons + 2;

  bool IsLessonShowed() const { return isLessonShowed_; }
  bool EventsSet() const { return isEventsSet_; }

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override {}
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { SetEvents(); }

  void ContinueShowingLessons();

  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("ContinueShowingLessons", &TutorialContextUI::ContinueShowingLessons);
  }

 private:
  void OnChangeNeed(NeedType type, float value);
  void OnChangeHealth(float value);
  void OnOpenRandomChest();
  void StopShowingLessons();
  void ContinueShowingLessonsDelayed();
  void OnQuestComplete(int number, std::string name);
  void OnNeedLessonOKClick(PlayerActionsTypes);
  void OnHealthLessonOKClick(PlayerActionsTypes);
  void OnRandomChestOKClick(PlayerActionsTypes);
  void Open(size_t lesson, void (TutorialContextUI::*ok)(PlayerActionsTypes));
  void Closed(void (TutorialContextUI::*ok)(PlayerActionsTypes));
  void CheckFinish();

  engine::Ref<LessonWindow> lessonWindow_;
  std::vector<LessonData> lessonsData_;
  float needLimitToShowLesson_ = 0.2f;
  float healthLimitToShowLesson_ = 0.3f;
  NeedType lessonNeedType_ = NeedType::Temperature;
  bool isEventsSet_ = false;
  bool isLessonShowed_ = false;
};
