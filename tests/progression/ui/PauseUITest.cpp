/*
 * Opens the pause window from the HUD in a player test scene and checks what it holds still, what
 * its switches store and how it is left. Open() goes through the HUD's pause handler and waits for
 * the slide, so all tests but the tutorial one work on a settled window over a paused game.
 * Several tests close and reopen it, because the save limit and the switch listeners belong to one
 * opening and must start afresh with the next.
 */
#include "progression/ui/PauseUI.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/SwitchButton.h"
#include "engine/runtime/Time.h"
#include "progression/ui/GameUI.h"
#include "tests/player/PlayerTestScene.h"

namespace {

// Expected texts come from the localization table, so the checks hold in whatever language is
// active.
std::string Text(const char* key) { return engine::Localization::Shared().Get(key); }

class PauseUITest : public testsupport::PlayerTestScene {
 protected:
  PauseUI& Window() { return *hub->PauseUI(); }
  // The path is relative to the pause window and must exist, since the result of Find is used
  // unchecked.
  engine::SceneObject& Part(const char* path) { return Window().transform().Find(path)->sceneObject(); }
  SwitchButton& Switch(const char* row) {
    return *Window().transform().Find(std::string("Window/") + row + "/Switch")->sceneObject().GetComponent<SwitchButton>();
  }
  ConfirmationWindow& Dialog() { return *Window().GetComponentInChildren<ConfirmationWindow>(true); }
  // Reads the settings back from storage, so it shows only what was really written, whatever the
  // live Data holds.
  Settings::SettingsData Stored() { return world.Saves().Load<Settings::SettingsData>(Settings::SettingsDataFilename); }
  void Open() {
    hub->GameUI()->OnPauseButtonPressed();
    Frames(40);  // every part slid in
  }
};

TEST_F(PauseUITest, ThePauseButtonOpensTheWindowOverAPausedGameAndContinueResumesIt) {
  // Taken before the first opening, this is the resting place that the header must slide back to
  // and later leave by more than 1000 units upwards.
  const engine::Vec3 header = Part("Window/Header").transform().LocalPosition();
  int closed = 0;
  testsupport::Listener<> onClose(PauseUI::OnClosePauseWindow, [&] { ++closed; });
  Open();
  EXPECT_TRUE(Window().IsActive());
  EXPECT_TRUE(Part("Window").ActiveSelf());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  EXPECT_FALSE(hub->GameUI()->IsCanvasEnabled());
  EXPECT_NEAR(Part("Window/Header").transform().LocalPosition().y, header.y, 1e-2f) << "slid back in place";
  EXPECT_EQ(Part("Window/Header").GetComponent<engine::Text>()->GetText(), Text("Pause_Header"));
  EXPECT_EQ(Part("Window/Continue Button/Text").GetComponent<engine::Text>()->GetText(), Text("Pause_Continue"));
  // The clock stands while the window is up.
  const int minute = TimeSystem::Instance()->ActiveMinute();
  Frames(600);
  EXPECT_EQ(TimeSystem::Instance()->ActiveMinute(), minute);

  Window().ContinueButtonClick();
  EXPECT_FALSE(Window().IsActive());
  EXPECT_EQ(closed, 1);
  // The frame rate and the HUD come back in the same call as Continue; only the slide out needs
  // frames.
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(hub->GameUI()->IsCanvasEnabled());
  EXPECT_TRUE(hub->GameUI()->IsPauseButtonShown());
  Frames(40);
  EXPECT_GT(Part("Window/Header").transform().LocalPosition().y, header.y + 1000.0f) << "slid away";
}

TEST_F(PauseUITest, TheSwitchesShowTheSettingsAndEachFlipIsStoredAtOnce) {
  // The two settings get opposite values before opening, so a switch showing the other's setting
  // would be noticed.
  Settings::Instance()->Data.Sound = true;
  Settings::Instance()->Data.Vibrate = false;
  int soundChanges = 0;
  testsupport::Listener<> onSound(PauseUI::OnChangeSound, [&] { ++soundChanges; });
  Open();
  EXPECT_TRUE(Switch("Sound").IsOn());
  EXPECT_FALSE(Switch("Vibration").IsOn());
  EXPECT_EQ(soundChanges, 0) << "setting the switches flips nothing";
  EXPECT_TRUE(Settings::Instance()->Data.Sound);

  in.Tap(Switch("Sound").sceneObject());
  Frames(3);
  EXPECT_FALSE(Settings::Instance()->Data.Sound);
  EXPECT_FALSE(Stored().Sound) << "stored without an Apply";
  EXPECT_EQ(soundChanges, 1);
  in.Tap(Switch("Vibration").sceneObject());
  Frames(3);
  EXPECT_TRUE(Settings::Instance()->Data.Vibrate);
  EXPECT_TRUE(Stored().Vibrate);

  // Closed and opened again, the window listens once: one tap, one flip.
  Window().ContinueButtonClick();
  Open();
  in.Tap(Switch("Sound").sceneObject());
  Frames(3);
  EXPECT_TRUE(Stored().Sound);
  // Sound goes from off to on and the count from 1 to 2. A listener left over from the first
  // opening would flip twice on this tap, leaving Sound off and the count at 3.
  EXPECT_EQ(soundChanges, 2);
}

TEST_F(PauseUITest, SaveWorksOncePerOpeningAndSaysSo) {
  int saves = 0;
  testsupport::Listener<> onSave(SaveSystem::OnSave, [&] { ++saves; });
  Open();
  EXPECT_FALSE(Window().IsSaveMessageShown());
  Window().SaveButtonClick();
  // The second click within one opening is ignored, so the count stays at 1; closing and opening
  // again allows one more, which makes 2.
  Window().SaveButtonClick();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Window().IsSaveMessageShown());
  EXPECT_EQ(Window().SaveMessage(), Text("Pause_SaveDone"));
  Window().ContinueButtonClick();
  EXPECT_FALSE(Window().IsSaveMessageShown());
  Open();
  Window().SaveButtonClick();
  EXPECT_EQ(saves, 2) << "a new opening, a new save";
}

TEST_F(PauseUITest, ExitAsksFirstAndLeavesForTheMenuWithoutSaving) {
  Open();
  Window().ExitButtonClick();
  ASSERT_TRUE(Dialog().IsShown());
  EXPECT_EQ(Dialog().Type(), ConfirmationTypes::ExitToMainMenu);
  EXPECT_FALSE(Dialog().IsShowTutorialButton());
  Dialog().NoButtonClick();
  Frames(2);
  EXPECT_TRUE(Window().IsActive()) << "No keeps the game";
  EXPECT_EQ(engine::SceneLoader::Current().ActiveSceneName(), "PlayerTestFlat");

  int saves = 0;
  // Listening starts only after the No answer, so the count covers the actual departure alone.
  testsupport::Listener<> onSave(SaveSystem::OnSave, [&] { ++saves; });
  Window().ExitButtonClick();
  Dialog().YesButtonClick();
  Frames(2);
  // The window's scene has been left by now, so these checks use only the scene loader and the
  // local counter.
  EXPECT_EQ(engine::SceneLoader::Current().ActiveSceneName(), "Main Menu");
  EXPECT_EQ(saves, 0) << "leaving does not save";
}

TEST_F(PauseUITest, DuringTheTutorialThePauseWindowDoesNotOpen) {
  GameController::Instance()->IsTutorial = true;
  // Init is called directly, past the HUD and its hidden pause button, so the refusal is the
  // window's own.
  Window().Init();
  EXPECT_FALSE(Window().IsActive());
  GameController::Instance()->IsTutorial = false;
}

}  // namespace
