/*
 * Leads the player out of the boot scene, asking the ads question first if no answer is stored.
 * Start either shows the panel and waits, or passes the stored answer to the ads system and
 * schedules the scene load. While the panel is waiting, a button or Escape leads to Answer, which
 * stores the choice and schedules the same load. LoadScene then picks the destination from the
 * tutorial progress and the save.
 */
#include "core/FirstRunRouter.h"

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "progression/ads/AdsSystem.h"

namespace {

// The decline button's label, a key of the localisation table.
constexpr const char* kDeclineKey = "FTUE_Decline";

// A reference that yields no object is skipped, so a label left unset does not stop the panel.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void FirstRunRouter::Start() {
  engine::SettingsStore& store = engine::Storage::Current().Settings();
  // The key's presence decides, not its value: a stored decline (-1) counts as answered just as an
  // accept (1) does.
  needToShowPanel_ = !store.Has(AdsSystem::AcceptAdsKey);
  if (engine::Transform* panel = acceptPanel_.Get()) panel->sceneObject().SetActive(needToShowPanel_);
  if (needToShowPanel_) {
    SetText(header_, Localize(LocalizationIDs::FTUE_Header));
    SetText(description_, Localize(LocalizationIDs::FTUE_Description));
    SetText(acceptText_, Localize(LocalizationIDs::FTUE_Accept));
    SetText(declineText_, engine::Localization::Shared().Get(kDeclineKey));
    // No load is scheduled on this path; routing waits for Answer.
    return;
  }
  if (AdsSystem* ads = AdsSystem::Instance()) ads->InitializeSDK(store.GetInt(AdsSystem::AcceptAdsKey, 0));
  // LoadScene is named by a string here and in Answer, so renaming it means changing both.
  CallLater("LoadScene", storedAnswerRouteDelay_);
}

// Turns false as soon as an answer is taken, even while the panel is still shrinking, and also
// when the panel is missing or inactive.
bool FirstRunRouter::IsAsking() const {
  const engine::Transform* panel = acceptPanel_.Get();
  return needToShowPanel_ && !answered_ && panel != nullptr && panel->sceneObject().ActiveInHierarchy();
}

void FirstRunRouter::Update() {
  if (IsAsking() && engine::Input::GetKeyDown(engine::Key::Escape)) OnDeclineButtonClick();
}

void FirstRunRouter::OnAcceptButtonClick() { Answer(1); }

void FirstRunRouter::OnDeclineButtonClick() { Answer(-1); }

void FirstRunRouter::Answer(int answer) {
  // Only the first answer counts: a second tap while the panel shrinks would route twice.
  if (answered_ || !needToShowPanel_) return;
  answered_ = true;
  engine::Storage::Current().Settings().SetInt(AdsSystem::AcceptAdsKey, answer);
  // Only the animation depends on the panel; the load below is scheduled either way.
  if (acceptPanel_) StartRoutine(ZeltLibrary::PopScaleToZero(acceptPanel_, PanelHideTime));
  CallLater("LoadScene", RouteDelayAfterAnswer);
}

// A finished tutorial leads to the main menu if a save exists, otherwise to the default game
// scene. An unfinished one uses the tutorial number as a zero-based index: with three scenes, 2
// gives the third, while 3 or -1 logs a warning and gives the first. The result can be empty if
// the settings hold an empty name, which LoadScene checks.
std::string FirstRunRouter::SceneToLoad(SaveSystem& save, const Settings& settings) {
  const SaveSystem::TutorialData& tutorial = save.Tutorial();
  if (tutorial.IsBaseTutorialPassed) {
    return save.CheckHavingSave() ? settings.MainMenuSceneName() : settings.DefaultGameSceneName();
  }
  const std::vector<std::string> scenes = settings.TutorialScenesName();
  if (scenes.empty()) return settings.DefaultGameSceneName();
  const int number = tutorial.CurrentTutorialNumber;
  if (number < 0 || number >= static_cast<int>(scenes.size())) {
    engine::Log::Warning("The tutorial number " + std::to_string(number) +
                         " names no tutorial scene; the first tutorial scene is loaded");
    return scenes.front();
  }
  return scenes[static_cast<size_t>(number)];
}

void FirstRunRouter::LoadScene() {
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  // A call that arrives during another transition or load is dropped, so it cannot start a second
  // one.
  if (loader == nullptr || GameController::IsTransiting() || loader->IsLoading()) return;
  SaveSystem* save = SaveSystem::Instance();
  const Settings* settings = Settings::Instance();
  if (save == nullptr || settings == nullptr) {
    engine::Log::Error("The boot scene cannot route: the save and settings systems were not made");
    return;
  }
  const std::string scene = SceneToLoad(*save, *settings);
  if (scene.empty()) {
    engine::Log::Error("The boot scene cannot route: the settings name no scene to go to");
    return;
  }
  loader->LoadScene(scene);
}

// Only the scene's references and the delay are exposed; needToShowPanel_ and answered_ are
// run-time state set by Start and Answer.
void FirstRunRouter::Fields(engine::FieldVisitor& v) {
  v.Field("_acceptPanel", acceptPanel_);
  v.Field("_header", header_);
  v.Field("_description", description_);
  v.Field("_acceptText", acceptText_);
  v.Field("_declineText", declineText_);
  v.Field("_storedAnswerRouteDelay", storedAnswerRouteDelay_);
}
