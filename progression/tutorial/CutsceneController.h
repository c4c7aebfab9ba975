#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Image;
class SceneObject;
class Text;
struct AudioClip;
}  // namespace engine

// The opening cutscene of the first tutorial scene: its camera rig plays
// while the authored clips sound one after another (each PlayDelay seconds
// after the previous one started), then the player's camera, hands and the
// tutorial take over, `_cutsceneTime` seconds after the start or 0.1 s
// after a confirmed skip (under a black flash). The skip takes two taps: the
// first button slides up a second, confirming one. The hand-over runs once;
// clips still pending then never play. `_playCamera` and `_hands` left
// out are the scene's player's own camera and hands. On a keyboard
// `_skipKey` (a key name; none when empty) presses the skip button shown.
class CutsceneController : public engine::Component {
 public:
  struct CutsceneAudioClass {
    std::shared_ptr<const engine::AudioClip> Clip;
    float PlayDelay = 0.0f;  // seconds after the previous clip started (the first: after the start)
    void Fields(engine::FieldVisitor& v);
  };

  static constexpr float SkipDelay = 0.1f;
  static constexpr float FlashTime = 0.1f;
  static constexpr float SecondButtonDrop = 1000.0f;
  static constexpr float SecondButtonSlideTime = 1.0f;

  bool IsCutsceneActive() const { return isCutsceneActive_; }
  int CurrentAudioTrack() const { return currentAudioTrack_; }

  void DisableCutscene();
  void PlaySound();
  void OnFirstSkipButtonClicked();
  void OnSecondSkipButtonClicked();
  void SkipCutscene();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("DisableCutscene", &CutsceneController::DisableCutscene);
    c.Add("PlaySound", &CutsceneController::PlaySound);
    c.Add("OnFirstSkipButtonClicked", &CutsceneController::OnFirstSkipButtonClicked);
    c.Add("OnSecondSkipButtonClicked", &CutsceneController::OnSecondSkipButtonClicked);
  }

 private:
  void SetEventsOfWhatWasHeldOff();
  engine::Routine Flash();

  engine::Ref<engine::AudioSource> source_;
  engine::Ref<engine::SceneObject> cutsceneObject_;
  engine::Ref<engine::SceneObject> playCamera_;
  engine::Ref<engine::SceneObject> hands_;
  engine::Ref<engine::SceneObject> skipCanvas_;
  engine::Ref<engine::SceneObject> tutorialObject_;
  float cutsceneTime_ = 10.0f;
  std::vector<CutsceneAudioClass> audio_;
  engine::Ref<engine::Image> skipBackground_;
  engine::Ref<engine::SceneObject> firstSkipButton_;
  engine::Ref<engine::SceneObject> secondSkipButton_;
  engine::Ref<engine::Text> secondSkipButtonText_;
  std::string skipKeyName_;
  engine::Key skipKey_ = engine::Key::None;
  int currentAudioTrack_ = 0;
  bool isCutsceneActive_ = true;
  bool skipping_ = false;
  engine::RoutineHandle flash_;
  engine::RoutineHandle slide_;
};
