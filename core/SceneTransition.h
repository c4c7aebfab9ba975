#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldContext;
class SceneLoadOperation;
}

// The loading screen of "Transition Scene", between every two scenes. It
// shows a random hint while the wanted scene (SaveSystem::TransitionData.To)
// loads in the background with its activation held, a progress bar with a
// counter, and, once the load is ready, the continue prompt; the first tap
// (or click, or one of the continue keys) fades the screen to black and lets
// the wanted scene take over.
//
//   fading in (0.5 s) -> loading (progress shown) -> ready (continue shown)
//   -> fading out (0.5 s) -> the wanted scene's first frame
//
// A wanted scene that is not a scene of the game, or whose data cannot be
// loaded, is refused with an error; the screen then loads the scene it came
// from instead (or, failing that, the settings' default game scene), so the
// player is never left on it.
class SceneTransition : public engine::Component {
 public:
  static constexpr int HintCount = 17;
  // The fades in and out, and the wait before the load starts (seconds).
  static constexpr float FadeTime = 0.5f;
  // The most progress a held load reports.
  static constexpr float ReadyProgress = 0.9f;

  // The hints' text keys, in their order ("Hints_Bow" is not among them).
  static const std::array<LocalizationIDs, HintCount>& HintKeys();
  // The loading screen of the running scenes, or null.
  static SceneTransition* Find();

  void Start() override;
  void Update() override;
  // The tap on the continue button: only the first one counts.
  void OnContinueButtonClick();

  const std::string& FromSceneName() const { return fromSceneName_; }
  const std::string& ToSceneName() const { return toSceneName_; }
  // The scene being loaded (the wanted one, or the one fallen back to).
  const std::string& LoadingSceneName() const { return loadingSceneName_; }
  // The load's progress, 0 to 1 (0 before it starts).
  float Progress() const;
  // The load under way (null before it starts); it outlives the screen.
  const std::shared_ptr<engine::SceneLoadOperation>& LoadOperation() const { return sceneLoader_; }
  bool IsLoadStarted() const { return sceneLoader_ != nullptr; }
  bool IsContinueShown() const;
  bool IsContinueClicked() const { return isLoadClick_; }
  int HintIndex() const { return hintIndex_; }
  const std::string& HintText() const;
  const std::array<std::string, HintCount>& Hints() const { return hints_; }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnContinueButtonClick", &SceneTransition::OnContinueButtonClick);
    calls.Add("StartLoadingProccess", &SceneTransition::StartLoadingProccess);
    calls.Add("AllowLoad", &SceneTransition::AllowLoad);
  }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void StartLoadingProccess();
  engine::Routine LoadRoutine();
  // Starts the held load of `scene`; false (an error logged) when it cannot start.
  bool BeginLoad(const std::string& scene);
  // The scene to load instead of one that cannot be loaded ("" when none is left).
  std::string FallbackScene() const;
  void ShowProgress(float progress);
  void ShowReady();
  void AllowLoad();

  engine::Ref<engine::SceneObject> continueButton_;
  engine::Ref<engine::SceneObject> loadProgressBar_;
  engine::Ref<engine::Image> loadProgressFiller_;
  engine::Ref<engine::Image> blackCurtain_;
  engine::Ref<engine::Text> loadProgressCounter_;
  engine::Ref<engine::Text> hintText_;
  engine::Ref<engine::Text> tapToContinueText_;
  // Keys that answer as the continue tap does (authored by name).
  std::vector<std::string> continueKeyNames_;
  std::vector<engine::Key> continueKeys_;

  std::shared_ptr<engine::SceneLoadOperation> sceneLoader_;
  std::string fromSceneName_;
  std::string toSceneName_;
  std::string loadingSceneName_;
  std::string loadingString_;
  std::array<std::string, HintCount> hints_{};
  int hintIndex_ = -1;
  bool isLoadClick_ = false;
  bool isReady_ = false;
  // Scenes tried so far (the wanted one, then the fallbacks).
  std::vector<std::string> tried_;
};
