/*
 * Runs the opening cutscene and hands the scene over to the tutorial. Start swaps the player's
 * camera and hands for the cutscene object and queues both the regular end and the first sound.
 * Skipping takes two steps, by button or key: the first reveals a second button, which starts a
 * flash and queues an earlier end. Both ends meet in DisableCutscene, where isCutsceneActive_ lets
 * only the first one through.
 */
#include "progression/tutorial/CutsceneController.h"

#include <algorithm>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/hands/PlayerHandsView.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void CutsceneController::CutsceneAudioClass::Fields(engine::FieldVisitor& v) {
  v.Field("Clip", Clip);
  v.Field("PlayDelay", PlayDelay);
}

void CutsceneController::Fields(engine::FieldVisitor& v) {
  v.Field("_source", source_);
  v.Field("_cutsceneObject", cutsceneObject_);
  v.Field("_playCamera", playCamera_);
  v.Field("_hands", hands_);
  v.Field("_skipCanvas", skipCanvas_);
  v.Field("_tutorialObject", tutorialObject_);
  v.Field("_cutsceneTime", cutsceneTime_);
  v.Field("_audio", audio_);
  v.Field("_skipBackground", skipBackground_);
  v.Field("_firstSkipButton", firstSkipButton_);
  v.Field("_secondSkipButton", secondSkipButton_);
  v.Field("_secondSkipButtonText", secondSkipButtonText_);
  v.Field("_skipKey", skipKeyName_);
}

void CutsceneController::Awake() {
  if (skipKeyName_.empty()) return;
  skipKey_ = engine::KeyFromName(skipKeyName_);
  // An unknown name leaves the key at None, which Update ignores, so skipping then works through
  // the buttons alone.
  if (skipKey_ == engine::Key::None) engine::Log::Error("The cutscene knows no key '" + skipKeyName_ + "'");
}

void CutsceneController::Update() {
  if (!isCutsceneActive_ || skipKey_ == engine::Key::None || !engine::Input::GetKeyDown(skipKey_)) return;
  const engine::SceneObject* first = firstSkipButton_.Get();
  const engine::SceneObject* second = secondSkipButton_.Get();
  // The key stands in for whichever button is showing. The else keeps one press to one step,
  // although the first click makes the second button active at once.
  if (first != nullptr && first->ActiveSelf()) {
    OnFirstSkipButtonClicked();
  } else if (second != nullptr && second->ActiveSelf()) {
    OnSecondSkipButtonClicked();
  }
}

void CutsceneController::Start() {
  // The player's camera and hands live in the player's template, which the
  // scene cannot name: left out, they are the scene's player's.
  if (PlayerManager* player = PlayerManager::Instance()) {
    if (!playCamera_) {
      if (engine::Camera* camera = player->GetComponentInChildren<engine::Camera>(true)) {
        playCamera_ = &camera->sceneObject();
      }
    }
    if (!hands_) {
      if (PlayerHandsView* hands = player->GetHandsView()) hands_ = &hands->sceneObject();
    }
  }
  // Every ITutoriable found hears of the start before the objects are switched; TaskSystem, for
  // one, stops counting on this call.
  for (ITutoriable* t : engine::FindAll<ITutoriable>()) t->OnStartTutorial();
  SetActive(playCamera_, false);
  SetActive(cutsceneObject_, true);
  SetActive(tutorialObject_, false);
  SetActive(hands_, false);
  // This call stays queued when the player skips; it then arrives after the cutscene is over and
  // returns at the guard in DisableCutscene.
  CallLater("DisableCutscene", cutsceneTime_);
  if (!audio_.empty()) CallLater("PlaySound", audio_.front().PlayDelay);
  SetActive(skipCanvas_, true);
  if (engine::Image* flash = skipBackground_.Get()) flash->SetEnabled(false);
  SetActive(firstSkipButton_, true);
  SetActive(secondSkipButton_, false);
  if (engine::Text* text = secondSkipButtonText_.Get()) {
    text->SetText(engine::Localization::Shared().Get("Tutorial_SkipCutscene"));
  }
}

void CutsceneController::PlaySound() {
  if (!isCutsceneActive_ || currentAudioTrack_ >= static_cast<int>(audio_.size())) return;
  const CutsceneAudioClass& track = audio_[currentAudioTrack_];
  engine::AudioSource* source = source_.Get();
  if (source != nullptr && track.Clip && source->IsActiveAndEnabled()) source->PlayOneShot(track.Clip);
  // The index moves on even when the clip or source could not play, so one missing clip does not
  // silence the rest.
  ++currentAudioTrack_;
  if (currentAudioTrack_ < static_cast<int>(audio_.size())) {
    // The delay runs from the start of the previous track, not from its end: delays of 2 and 5
    // seconds start the tracks at 2 and 7.
    CallLater("PlaySound", audio_[currentAudioTrack_].PlayDelay);
  }
}

void CutsceneController::OnFirstSkipButtonClicked() {
  if (!isCutsceneActive_) return;
  SetActive(firstSkipButton_, false);
  engine::SceneObject* second = secondSkipButton_.Get();
  if (second == nullptr) return;
  // The resting place is read before the button is moved, as it is the target of the slide. With a
  // drop of 100, a button at height 40 starts at -60 and rises to 40.
  const engine::Vec3 place = second->transform().LocalPosition();
  second->transform().SetLocalPosition(place - engine::Vec3(0.0f, SecondButtonDrop, 0.0f));
  second->SetActive(true);
  StopRoutine(slide_);
  slide_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&second->transform(), place, SecondButtonSlideTime));
}

void CutsceneController::OnSecondSkipButtonClicked() {
  if (!isCutsceneActive_) return;
  SetActive(secondSkipButton_, false);
  if (engine::AudioSource* source = source_.Get()) source->Stop();
  SkipCutscene();
}

void CutsceneController::SkipCutscene() {
  if (!isCutsceneActive_ || skipping_) return;
  // The cutscene stays active until the delayed end, so this separate flag is what stops a second
  // skip from restarting the flash.
  skipping_ = true;
  StopRoutine(flash_);
  flash_ = StartRoutine(Flash());
  CallLater("DisableCutscene", SkipDelay);
}

engine::Routine CutsceneController::Flash() {
  engine::Image* flash = skipBackground_.Get();
  if (flash == nullptr) co_return;
  engine::Color black = engine::Color::Black();
  // Alpha is set to 0 before the image is enabled, so the fade starts from clear instead of
  // showing the image's earlier colour.
  black.a = 0.0f;
  flash->SetColor(black);
  flash->SetEnabled(true);
  co_await ZeltLibrary::ChangeImageAlpha(skipBackground_, 1.0f, FlashTime);
  co_await ZeltLibrary::ChangeImageAlpha(skipBackground_, 0.0f, FlashTime);
  // The image is looked up again because it may have been destroyed while the routine was waiting.
  if (engine::Image* image = skipBackground_.Get()) image->SetEnabled(false);
}

void CutsceneController::DisableCutscene() {
  if (!isCutsceneActive_) return;
  // Clearing the flag also ends the chain in PlaySound and makes Update and the skip buttons
  // inert.
  isCutsceneActive_ = false;
  SetActive(playCamera_, true);
  SetActive(cutsceneObject_, false);
  SetActive(tutorialObject_, true);
  SetActive(hands_, true);
  if (engine::Image* flash = skipBackground_.Get()) flash->SetEnabled(false);
  SetActive(skipCanvas_, false);
  if (engine::AudioSource* source = source_.Get()) source->SetEnabled(false);
  // This has to follow the activations above, since objects still inactive are passed over there.
  SetEventsOfWhatWasHeldOff();
}

void CutsceneController::SetEventsOfWhatWasHeldOff() {
  // The game start's SetEvents reaches active components only, and the
  // cutscene held the player's camera, hands and the tutorial off then (the
  // hands would never learn what the player takes into them). SetEvents
  // subscribes once, so a cutscene over before the game start costs nothing.
  std::vector<IEventable*> eventables;
  for (const engine::Ref<engine::SceneObject>* held : {&playCamera_, &hands_, &tutorialObject_}) {
    engine::SceneObject* object = held->Get();
    // An object switched on under an inactive parent is still inactive in the scene, so it is left
    // out here.
    if (object == nullptr || !object->ActiveInHierarchy()) continue;
    for (IEventable* e : object->GetComponentsInChildren<IEventable>()) {
      // One held object may lie beneath another, for example the hands under the camera, and its
      // components would then be found twice.
      if (std::find(eventables.begin(), eventables.end(), e) == eventables.end()) eventables.push_back(e);
    }
  }
  for (IEventable* e : eventables) e->SetEvents();
}
