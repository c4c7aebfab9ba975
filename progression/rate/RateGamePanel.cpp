/*
 * Runs the rating prompt from opening to closing. Init opens it with the full star count,
 * StarClick keeps the chosen count and the star pictures in step, and Submit and Later both end in
 * Close. Button taps reach the click methods through their registered names, while Update calls
 * the same methods for the keys that Awake resolved. The flag isShown_ gates opening, hiding, both
 * closing clicks and the keys.
 */
#include "progression/rate/RateGamePanel.h"

#include <algorithm>

#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAsset.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "progression/rate/RateApp.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, LocalizationIDs id) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(id));
}

// An empty name means no key and stays quiet. An unknown name is logged and also becomes None,
// which Update skips, so a misspelt name costs only that shortcut.
engine::Key KeyNamed(const std::string& name) {
  if (name.empty()) return engine::Key::None;
  const engine::Key key = engine::KeyFromName(name);
  if (key == engine::Key::None) engine::Log::Error("The rate prompt knows no key '" + name + "'");
  return key;
}

}  // namespace

void RateGamePanel::Awake() {
  submitKey_ = KeyNamed(submitKeyName_);
  laterKey_ = KeyNamed(laterKeyName_);
  // Cleared first so that a repeated Awake does not append a second set. Unknown names stay in the
  // list as None, because position i stands for star i + 1.
  starKeys_.clear();
  for (const std::string& name : starKeyNames_) starKeys_.push_back(KeyNamed(name));
}

void RateGamePanel::Init() {
  // A second Init while the prompt is up must not reset the stars the player has already chosen.
  if (isShown_) return;
  isShown_ = true;
  Window::Init();
  StarClick(StarCount);
  if (engine::Button* submit = submitButton_.Get()) submit->SetInteractable(true);
  SetText(headerText_, LocalizationIDs::Rate_Header);
  SetText(descText_, LocalizationIDs::Rate_Desc);
  SetText(laterText_, LocalizationIDs::Rate_Later);
  SetText(submitText_, LocalizationIDs::Rate_Submit);
}

void RateGamePanel::Hide() {
  if (!isShown_) return;
  isShown_ = false;
  Window::Hide();
}

void RateGamePanel::StarClick(int starCount) {
  // Out-of-range counts are pulled to the nearest end: 0 becomes 1 and 9 becomes 5. With 3,
  // indices 0 to 2 are lit and the rest unlit.
  starCount = std::clamp(starCount, 1, StarCount);
  for (int i = 0; i < static_cast<int>(starButtons_.size()); ++i) {
    const bool on = i < starCount;
    if (engine::Image* star = starButtons_[static_cast<size_t>(i)].Get()) {
      star->SetSprite(on ? starOn_ : starOff_);
    }
    // The animator list may be shorter than the star list; stars beyond its end only change their
    // picture.
    if (i < static_cast<int>(starsAnimator_.size())) {
      if (engine::Animator* animator = starsAnimator_[static_cast<size_t>(i)].Get()) animator->SetEnabled(on);
    }
  }
  currentStarCount_ = starCount;
  if (engine::Button* submit = submitButton_.Get()) submit->SetInteractable(true);
}

bool RateGamePanel::IsStarOn(int index) const {
  if (index < 0 || index >= static_cast<int>(starButtons_.size())) return false;
  const engine::Image* star = starButtons_[static_cast<size_t>(index)].Get();
  // Without the null check, a star with no picture would count as lit whenever starOn_ is unset
  // too.
  return star != nullptr && star->GetSprite() != nullptr && star->GetSprite() == starOn_;
}

void RateGamePanel::SubmitButtonClick() {
  if (!isShown_) return;
  if (currentStarCount_ >= ReviewFromStars) CallToShowInAppReview();
  // Stored without waiting for the review flow, and before Close, so listeners to OnRateComplete
  // already find the setting. With no storage the window still closes.
  if (engine::Storage* storage = engine::Storage::Find()) storage->Settings().SetInt(RateApp::RateCompleteKey, 1);
  Close();
}

void RateGamePanel::LaterClick() {
  if (!isShown_) return;
  Close();
}

void RateGamePanel::Close() {
  // Listeners run while isShown_ is still true; Hide clears it afterwards.
  OnRateComplete.Invoke();
  Hide();
}

void RateGamePanel::CallToShowInAppReview() { StartRoutine(RequestReviews()); }

void RateGamePanel::Update() {
  if (!isShown_) return;
  for (size_t i = 0; i < starKeys_.size(); ++i) {
    if (starKeys_[i] != engine::Key::None && engine::Input::GetKeyDown(starKeys_[i])) {
      StarClick(static_cast<int>(i) + 1);
    }
  }
  // Star keys are handled first, so a star key and Submit pressed in the same frame submit the new
  // count. Submit wins over Later.
  if (submitKey_ != engine::Key::None && engine::Input::GetKeyDown(submitKey_)) {
    SubmitButtonClick();
  } else if (laterKey_ != engine::Key::None && engine::Input::GetKeyDown(laterKey_)) {
    LaterClick();
  }
}

void RateGamePanel::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_headerText", headerText_);
  v.Field("_descText", descText_);
  v.Field("_laterButton", laterButton_);
  v.Field("_laterText", laterText_);
  v.Field("_submitButton", submitButton_);
  v.Field("_submitText", submitText_);
  v.Field("_starButtons", starButtons_);
  v.Field("_starOn", starOn_);
  v.Field("_starOff", starOff_);
  v.Field("_starsAnimator", starsAnimator_);
  v.Field("_submitKey", submitKeyName_);
  v.Field("_laterKey", laterKeyName_);
  v.Field("_starKeys", starKeyNames_);
}
