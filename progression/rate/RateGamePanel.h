#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/Window.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rate/InAppReview.h"

namespace engine {
struct Sprite;
}

// The rate prompt: five stars (all lit when it opens), Later and Submit. A
// star's tap, click or digit key (1 to 5) lights the stars up to it; Submit
// (or Enter) stores that the game was rated and, for four or five stars,
// starts the store's review flow; Later (or Escape) closes it for the rest of
// the run. Both raise OnRateComplete and close the window, which pauses the
// game while it is up.
class RateGamePanel : public Window {
 public:
  static constexpr int StarCount = 5;
  // Stars from which the store's review is asked for.
  static constexpr int ReviewFromStars = 4;

  static inline engine::Event<> OnRateComplete;

  void Init() override;
  void Hide() override;
  void StarClick(int starCount);
  void SubmitButtonClick();
  void LaterClick();
  void CallToShowInAppReview();
  engine::Routine RequestReviews() { return review_.RequestReviews(); }

  bool IsShown() const { return isShown_; }
  int CurrentStarCount() const { return currentStarCount_; }
  const InAppReview& Review() const { return review_; }
  // Whether star `index` (0 to 4) shows the lit picture.
  bool IsStarOn(int index) const;

  void Awake() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("SubmitButtonClick", &RateGamePanel::SubmitButtonClick);
    calls.Add("LaterClick", &RateGamePanel::LaterClick);
    calls.Add("Star1Click", &RateGamePanel::Star1Click);
    calls.Add("Star2Click", &RateGamePanel::Star2Click);
    calls.Add("Star3Click", &RateGamePanel::Star3Click);
    calls.Add("Star4Click", &RateGamePanel::Star4Click);
    calls.Add("Star5Click", &RateGamePanel::Star5Click);
  }

 private:
  void Star1Click() { StarClick(1); }
  void Star2Click() { StarClick(2); }
  void Star3Click() { StarClick(3); }
  void Star4Click() { StarClick(4); }
  void Star5Click() { StarClick(5); }
  void Close();

  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descText_;
  engine::Ref<engine::Button> laterButton_;
  engine::Ref<engine::Text> laterText_;
  engine::Ref<engine::Button> submitButton_;
  engine::Ref<engine::Text> submitText_;
  std::vector<engine::Ref<engine::Image>> starButtons_;
  std::shared_ptr<engine::Sprite> starOn_;
  std::shared_ptr<engine::Sprite> starOff_;
  std::vector<engine::Ref<engine::Animator>> starsAnimator_;
  // Keys by name: Submit, Later, and one per star in order.
  std::string submitKeyName_;
  std::string laterKeyName_;
  std::vector<std::string> starKeyNames_;
  engine::Key submitKey_ = engine::Key::None;
  engine::Key laterKey_ = engine::Key::None;
  std::vector<engine::Key> starKeys_;
  InAppReview review_;
  int currentStarCount_ = StarCount;
  bool isShown_ = false;
};
