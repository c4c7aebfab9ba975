/*
 * Drives the loading screen from its opening fade to the release of the next scene. Start copies
 * the scene names left in SaveSystem::TransitionData, so they must be set before it runs, and
 * after the fade LoadRoutine starts a held load through BeginLoad and polls it frame by frame.
 * Once ShowReady has run, a continue key or the button leads to OnContinueButtonClick, and
 * AllowLoad then lets the loaded scene in. The steps share sceneLoader_, the current load, and
 * tried_, which keeps a failed scene from being picked again.
 */
#include "core/SceneTransition.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"

namespace {

using L = LocalizationIDs;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// The loading screen's own scene is refused, since loading it would only bring this screen up
// again. With no data library there is no list to check against, and any other non-empty name
// passes.
bool Loadable(const std::string& scene) {
  const engine::DataLibrary* data = engine::DataLibrary::Find();
  return !scene.empty() && scene != GameController::TransitionSceneName &&
         (data == nullptr || data->IsSceneRegistered(scene));
}

}  // namespace

const std::array<LocalizationIDs, SceneTransition::HintCount>& SceneTransition::HintKeys() {
  // The array's size is fixed by HintCount: an extra key fails to compile, but a missing one would
  // silently leave a zero-valued ID at the end.
  static const std::array<LocalizationIDs, HintCount> keys = {
      L::Hints_Axe,   L::Hints_Pickaxe, L::Hints_branch,  L::Hints_food,
      L::Hints_drink, L::Hints_cloth,   L::Hints_shelter, L::Hints_bonfire,
      L::Hints_ShelterCondition,        L::Hints_Knife,   L::Hints_Rifle,
      L::Hints_Craft, L::Hints_Shop,    L::Hints_Fuel,    L::Hints_Hunt,
      L::Hints_Explore,                 L::Hints_Tasks};
  return keys;
}

SceneTransition* SceneTransition::Find() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::FindFirst<SceneTransition>();
}

void SceneTransition::Start() {
  for (int i = 0; i < HintCount; ++i) hints_[i] = Localize(HintKeys()[i]);

  SetActive(continueButton_, false);
  fromSceneName_ = SaveSystem::TransitionData.From;
  toSceneName_ = SaveSystem::TransitionData.To;

  SetText(loadProgressCounter_, "0%");
  loadingString_ = Localize(L::Menu_Loading);
  SetText(tapToContinueText_, Localize(L::Menu_TapToContinue));
  if (engine::Image* filler = loadProgressFiller_.Get()) filler->SetFillAmount(0.0f);

  // Drawn from a copy of the shared generator: the screen leaves the game's
  // random sequence as it was, so a seed gives the same world however the
  // scene was reached.
  engine::Random draw = engine::Random::Shared();
  hintIndex_ = draw.Range(0, HintCount);
  SetText(hintText_, hints_[hintIndex_]);

  if (engine::Image* curtain = blackCurtain_.Get()) {
    curtain->SetColor(engine::Color::Black());
    curtain->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackCurtain_, 0.0f, FadeTime));
    StartRoutine(ZeltLibrary::ChangeImageStatus(blackCurtain_, false, FadeTime));
  }
  // Scheduled outside the curtain test, so the load starts even on a screen without a curtain. The
  // text must match a name added in DeclareCalls.
  CallLater("StartLoadingProccess", FadeTime);
}

void SceneTransition::StartLoadingProccess() { StartRoutine(LoadRoutine()); }

engine::Routine SceneTransition::LoadRoutine() {
  co_await engine::NextFrame();
  std::string scene = toSceneName_;
  // A name refused here never enters tried_, yet FallbackScene cannot hand it back, because it
  // applies the same Loadable test.
  if (!Loadable(scene)) {
    engine::Log::Error("The loading screen was asked for '" + scene +
                       "', which is not a scene of the game");
    scene = FallbackScene();
  }
  while (!scene.empty() && !BeginLoad(scene)) scene = FallbackScene();
  if (scene.empty()) {
    engine::Log::Error("The loading screen has no scene left to load");
    co_return;
  }
  while (true) {
    // Fetched anew on each pass because BeginLoad replaces sceneLoader_ after a failure; the local
    // copy keeps this operation alive until the pass ends.
    const std::shared_ptr<engine::SceneLoadOperation> op = sceneLoader_;
    if (op->Failed()) {
      // Broken data: logged by the loader; the next scene that can load takes its place.
      scene = FallbackScene();
      while (!scene.empty() && !BeginLoad(scene)) scene = FallbackScene();
      if (scene.empty()) {
        engine::Log::Error("The loading screen has no scene left to load");
        co_return;
      }
      co_await engine::NextFrame();
      continue;
    }
    const float progress = op->Progress();
    // A held load stops short of 1, so waiting for full progress would never end.
    if (progress >= ReadyProgress || op->IsDone()) {
      ShowReady();
      co_return;
    }
    ShowProgress(progress);
    co_await engine::NextFrame();
  }
}

bool SceneTransition::BeginLoad(const std::string& scene) {
  // Noted before anything can fail, so each failed attempt uses up a candidate and the retry loops
  // in LoadRoutine come to an end.
  tried_.push_back(scene);
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  if (loader == nullptr) {
    engine::Log::Error("The loading screen cannot load '" + scene + "': no scene loader");
    return false;
  }
  std::shared_ptr<engine::SceneLoadOperation> op = loader->LoadSceneAsync(scene);
  if (op == nullptr) return false;  // refused and logged by the loader
  // Activation is held before the operation is stored; otherwise the new scene could replace this
  // screen before the player continues.
  op->SetAllowSceneActivation(false);
  sceneLoader_ = std::move(op);
  loadingSceneName_ = scene;
  return true;
}

// Picks the first loadable candidate not yet tried, without marking it; BeginLoad does that. If
// the wanted scene fails, coming from A with default B, the calls give A, then B, then "". When A
// and B are the same scene, it is offered once.
std::string SceneTransition::FallbackScene() const {
  std::vector<std::string> candidates{fromSceneName_};
  if (const Settings* settings = Settings::Instance()) {
    candidates.push_back(settings->DefaultGameSceneName());
  }
  for (const std::string& scene : candidates) {
    if (Loadable(scene) && std::find(tried_.begin(), tried_.end(), scene) == tried_.end()) {
      engine::Log::Warning("The loading screen loads '" + scene + "' instead");
      return scene;
    }
  }
  return {};
}

void SceneTransition::ShowProgress(float progress) {
  // Whole per cent, written with two decimals: 45 per cent reads "45.00".
  const int percent = static_cast<int>(std::trunc(progress * 100.0f));
  SetText(loadProgressCounter_,
          loadingString_ + engine::format::Fixed(static_cast<float>(percent), 2) + "%");
  // The bar takes the exact fraction: at 0.456 it is 45.6 per cent full while the counter reads
  // 45.00%.
  if (engine::Image* filler = loadProgressFiller_.Get()) filler->SetFillAmount(progress);
}

void SceneTransition::ShowReady() {
  isReady_ = true;
  SetText(loadProgressCounter_, "");
  // The load itself has only reached about 0.9 here, so the bar is filled by hand.
  if (engine::Image* filler = loadProgressFiller_.Get()) filler->SetFillAmount(1.0f);
  SetActive(loadProgressBar_, false);
  SetActive(continueButton_, true);
}

float SceneTransition::Progress() const { return sceneLoader_ ? sceneLoader_->Progress() : 0.0f; }

bool SceneTransition::IsContinueShown() const {
  const engine::SceneObject* button = continueButton_.Get();
  return isReady_ && button != nullptr && button->ActiveInHierarchy();
}

// Returns a reference, so the empty text has to be a static; it serves until Start draws an index.
const std::string& SceneTransition::HintText() const {
  static const std::string none;
  return hintIndex_ >= 0 ? hints_[hintIndex_] : none;
}

void SceneTransition::Update() {
  if (!isReady_ || isLoadClick_) return;
  for (engine::Key key : continueKeys_) {
    if (engine::Input::GetKeyDown(key)) {
      OnContinueButtonClick();
      return;
    }
  }
}

// Readiness is not tested here: Update tests it for the keys, and the button stays inactive until
// ShowReady.
void SceneTransition::OnContinueButtonClick() {
  if (isLoadClick_) return;
  isLoadClick_ = true;
  if (engine::Image* curtain = blackCurtain_.Get()) {
    // The fade runs from clear to black, so the curtain is made transparent before it is enabled
    // again; otherwise a black frame could flash up first.
    engine::Color clear = engine::Color::Black();
    clear.a = 0.0f;
    curtain->SetColor(clear);
    curtain->SetEnabled(true);
    StartRoutine(ZeltLibrary::ChangeImageAlpha(blackCurtain_, 1.0f, FadeTime));
  }
  // Waits as long as the fade, so that the scenes change behind a black screen.
  CallLater("AllowLoad", FadeTime);
}

void SceneTransition::AllowLoad() {
  if (sceneLoader_) sceneLoader_->SetAllowSceneActivation(true);
}

void SceneTransition::Fields(engine::FieldVisitor& v) {
  v.Field("_continueButton", continueButton_);
  v.Field("_loadProgressBar", loadProgressBar_);
  v.Field("_loadProgressFiller", loadProgressFiller_);
  v.Field("_blackCurtain", blackCurtain_);
  v.Field("_loadProgressCounter", loadProgressCounter_);
  v.Field("_hintText", hintText_);
  v.Field("_tapToContinueText", tapToContinueText_);
  v.Field("_continueKeys", continueKeyNames_);
}

// Turns the authored key names into the keys Update polls. The list is cleared first so that a
// repeated call adds no duplicates, and an unknown name is reported and skipped while the others
// still count.
void SceneTransition::OnFieldsSet(engine::FieldContext& ctx) {
  continueKeys_.clear();
  for (const std::string& name : continueKeyNames_) {
    const engine::Key key = engine::KeyFromName(name);
    if (key == engine::Key::None) {
      ctx.ErrorAt("_continueKeys", "is no key: " + name);
    } else {
      continueKeys_.push_back(key);
    }
  }
}
