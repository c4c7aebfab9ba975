/*
 * Runs one timed progress bar at a time. Init fills in the texts, resets the bar and the dimming,
 * and raises OnStartSkip; Show then starts the two animations and schedules Hide by name. The
 * timer and the wake-up button both end in Hide, where isActiveSkipping_ turns a repeated call
 * into nothing, so OnFinishSkip is raised once per shown bar.
 */
#include "core/ui/TimeSkipUI.h"

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "player/haptics/VibrateSystem.h"

namespace {

using L = LocalizationIDs;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// Picks the slot in skipHeaders_ and skipDesc_, so BuildTexts must list the craft text first and
// the sleep text second.
size_t Index(SkipTypes type) { return type == SkipTypes::Sleep ? 1 : 0; }

}  // namespace

// Hours are not wrapped into days: 1500 minutes gives 1500 / 60 = 25 hours and 0 minutes.
std::string TimeSkipUI::DurationText(int minutes) {
  using engine::format::TwoDigits;
  return TwoDigits(minutes / 60) + Localize(L::Menu_Hoursh) + " " + TwoDigits(minutes % 60) +
         Localize(L::Menu_Minutes);
}

void TimeSkipUI::Start() { BuildTexts(); }

void TimeSkipUI::BuildTexts() {
  // Start and Init both call this, so Init has its texts even when it comes before Start; the
  // later call returns here.
  if (textsBuilt_) return;
  textsBuilt_ = true;
  skipHeaders_ = {Localize(L::TimeSkip_Crafting), Localize(L::TimeSkip_Resting)};
  skipDesc_ = {Localize(L::TimeSkip_CraftTakes) + " ", Localize(L::TimeSkip_RestTakes) + " "};
}

void TimeSkipUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

bool TimeSkipUI::Init(SkipTypes type, int minutes, const std::string& itemName) {
  if (isActiveSkipping_) return false;
  BuildTexts();
  SetCanvasEnabled(true);
  isActiveSkipping_ = true;
  currentType_ = type;
  SetText(processName_, skipHeaders_[Index(type)]);

  const std::string duration = DurationText(minutes);
  const bool wakeUp = type == SkipTypes::Sleep && !isSleepTutorial_;
  if (engine::Button* button = processButton_.Get()) button->sceneObject().SetActive(wakeUp);
  SetText(processButtonText_, Localize(L::TimeSkip_AwakeNow));
  if (type == SkipTypes::Sleep) {
    SetText(processDesc_, skipDesc_[Index(type)] + duration);
  } else {
    SetText(processDesc_, skipDesc_[Index(type)] + itemName + " " + Localize(L::TimeSkip_Takes) +
                              " " + duration);
  }

  // The fill and fade routines begin from the value they find on the image, so both are reset
  // here; otherwise a second skip would start with the full bar and the 0.7 dimming left by the
  // last one.
  if (engine::Image* filler = processFiller_.Get()) filler->SetFillAmount(0.0f);
  if (engine::Image* background = background_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = 0.0f;
    background->SetColor(black);
    background->SetEnabled(true);
  }
  OnStartSkip.Invoke();
  Show();
  return true;
}

void TimeSkipUI::Show() {
  StopRoutine(fade_);
  StopRoutine(fill_);
  if (engine::Image* background = background_.Get()) {
    background->sceneObject().SetActive(true);
    fade_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(background_, Alpha, AnimationTime));
  }
  if (processFiller_) {
    fill_ = StartRoutine(ZeltLibrary::SmoothFillAmount(processFiller_, 1.0f,
                                                       TimeSystem::SkippingProccessTime));
  }
  // Keeps at most one delayed Hide pending. It uses the same duration as the fill, so the bar
  // closes about when it becomes full.
  CancelCall("Hide");
  CallLater("Hide", TimeSystem::SkippingProccessTime);
}

void TimeSkipUI::Hide() {
  if (!isActiveSkipping_) return;
  // Cleared before OnFinishSkip is raised, so a listener may call Init for the next bar straight
  // away. The event comes last so that the cleanup below cannot undo that new bar.
  isActiveSkipping_ = false;
  // A bar hidden early (the wake-up button) must not have its own delayed
  // hide close the next bar.
  CancelCall("Hide");
  StopRoutine(fill_);
  StopRoutine(fade_);
  if (engine::Image* background = background_.Get()) background->sceneObject().SetActive(false);
  SetCanvasEnabled(false);
  OnFinishSkip.Invoke();
}

void TimeSkipUI::OnProcessButtonClick() {
  // The button ends only a sleep; a craft bar ignores it and waits for its timer.
  if (!isActiveSkipping_ || currentType_ != SkipTypes::Sleep) return;
  Hide();
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void TimeSkipUI::Fields(engine::FieldVisitor& v) {
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_background", background_);
  v.Field("_processName", processName_);
  v.Field("_processDesc", processDesc_);
  v.Field("_processButton", processButton_);
  v.Field("_processButtonText", processButtonText_);
  v.Field("_processFiller", processFiller_);
}
