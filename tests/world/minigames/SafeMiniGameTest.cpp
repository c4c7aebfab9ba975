/*
 * Follows the safe's code from its drawing through storage to the keypad, and checks the
 * generator's rules, the saver, the entry on the screen and the note that tells the code. The
 * generator and its validity check are tested alone first, since the saver tests rely on that
 * check to judge stored and redrawn codes. Savers given the same save name share one record in the
 * store, and the tests use this to act out a saved game being loaded again. The keypad tests read
 * the code from the safe's own saver, as it is drawn at random.
 */
#include "world/minigames/SafeMiniGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/minigames/LockButton.h"
#include "world/minigames/LockDisplayView.h"
#include "world/minigames/PasswordGenerator.h"
#include "world/minigames/SafeNote.h"
#include "world/minigames/SafeSaver.h"
#include "tests/world/minigames/MiniGameScene.h"

namespace {

TEST(PasswordGenerator, CodesNeverHoldANineNeverStartWithZeroAndRepeatNoDigit) {
  for (int length : {1, 4, 9, 0, 12}) {
    // Lengths outside the range are drawn at the nearest allowed one: 0 gives one digit and 12
    // gives MaxLength.
    SCOPED_TRACE(length);
    const int expected = std::clamp(length, 1, PasswordGenerator::MaxLength);
    // The codes are random, so many draws are needed before a broken rule is likely to show.
    for (int draw = 0; draw < 300; ++draw) {
      const std::vector<int> code = PasswordGenerator::GeneratePassword(length);
      ASSERT_EQ(static_cast<int>(code.size()), expected);
      EXPECT_GE(code[0], 1);
      // A set drops duplicates, so it is as large as the code just when no digit repeats.
      EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), code.size()) << "a digit repeats";
      EXPECT_LE(*std::max_element(code.begin(), code.end()), 8);
      EXPECT_TRUE(PasswordGenerator::IsValid(code, expected));
    }
  }
}

TEST(PasswordGenerator, OnlyACodeTheGeneratorCouldDrawIsValid) {
  struct Case {
    std::vector<int> code;
    int length;
    bool valid;
  };
  // Each refused code breaks one rule: a leading zero, a nine, a repeat, too few digits, a length
  // of 0 or 10, a negative digit. Nine is the longest possible because the digits 0 to 8 can each
  // be used once.
  const Case cases[] = {
      {{4, 0, 7, 2}, 4, true},  {{4, 0, 7, 2, 9}, 4, true},  // digits past the length are not read
      {{0, 4, 7, 2}, 4, false}, {{4, 9, 7, 2}, 4, false},    {{4, 7, 7, 2}, 4, false},
      {{4, 7, 2}, 4, false},    {{4, 0, 7, 2}, 0, false},    {{1, 2, 3, 4, 5, 6, 7, 8, 0}, 9, true},
      {{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}, 10, false},           {{4, -1, 7, 2}, 4, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordGenerator::IsValid(c.code, c.length), c.valid) << ::testing::PrintToString(c.code);
  }
}

class SafeMiniGameTest : public testsupport::MiniGameScene {
 protected:
  SafeSaver* Saver(const std::string& name = "Test Safe", int length = 4) {
    return BuildGame<SafeSaver>(R"({"name": "Saver", "components": [{"type": "SafeSaver", "fields": {
        "SaveName": ")" + name + R"(", "_codeLength": )" + std::to_string(length) + "}}]}");
  }
  static engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }

  SafeMiniGame* safe = nullptr;
  LockDisplayView* display = nullptr;

  // The cabin's safe with something inside.
  SafeMiniGame* PlaceSafe() {
    // The contents start inactive and are handed to the safe by id, so that a test can see the
    // opening switch them on.
    return BuildGame<SafeMiniGame>(R"({"template": "CabinSafe",
        "overrides": [{"type": "SafeMiniGame", "fields": {"_safeContainer": "inside"}}],
        "children": [{"id": "inside", "name": "Contents", "active": false}]})");
  }
  void EnterSafe() {
    safe = PlaceSafe();
    ASSERT_NE(safe, nullptr);
    ASSERT_TRUE(safe->TryToEnterMiniGame());
    // The display belongs to the screen, which entering creates, so it can't be looked up earlier.
    display = safe->Screen()->GetComponentInChildren<LockDisplayView>();
    ASSERT_NE(display, nullptr);
  }
  std::string Code() const { return safe->Saver()->GetCodeAsString(); }
  // A full entry that is not the code.
  std::string WrongCode() const {
    // Swaps the first digit for the lowest one the code lacks: 4072 becomes 1072. The length stays
    // the same and no digit repeats, which matters because a key already down types nothing.
    std::string wrong = Code();
    for (char d = '0'; d <= '8'; ++d) {
      if (wrong.find(d) == std::string::npos) {
        wrong[0] = d;
        break;
      }
    }
    return wrong;
  }
  void TypeByKeys(const std::string& digits) {
    for (char d : digits) {
      // Relies on the digit keys having consecutive values: '7' - '0' is 7, which leads from
      // Alpha0 to Alpha7.
      in.KeyPress(static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha0) + (d - '0')));
      Frames(2);
    }
  }
  void TypeByButtons(const std::string& digits) {
    for (char d : digits) {
      // Clicks the button through its event, without moving a pointer; buttons are matched by
      // their number, not their order.
      for (LockButton* b : safe->Screen()->GetComponentsInChildren<LockButton>()) {
        if (b->Number() == d - '0') b->sceneObject().GetComponent<engine::Button>()->OnClick().Invoke();
      }
      Frames(1);
    }
  }
  engine::Color DisplayColour() const {
    return display->sceneObject().GetComponent<engine::Image>()->GetColor();
  }
  bool AllButtonsUp() const {
    for (LockButton* b : safe->Screen()->GetComponentsInChildren<LockButton>()) {
      if (!b->IsPressable()) return false;
    }
    return true;
  }
};

TEST_F(SafeMiniGameTest, TheSaverKeepsOneCodePerSavedGameAndTheOpenedState) {
  engine::LogCapture log;
  SafeSaver* first = Saver();
  first->Load();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Safe saver load"));
  EXPECT_TRUE(first->IsInitialized());
  ASSERT_TRUE(PasswordGenerator::IsValid(first->Data().Code, 4));
  EXPECT_TRUE(Store().Exists("Test Safe")) << "a new code is saved at once";
  EXPECT_FALSE(first->Data().IsOpen);

  SafeSaver* again = Saver();
  again->Load();
  EXPECT_EQ(again->GetCodeAsString(), first->GetCodeAsString());
  // Still 1: the second saver found the record and did not log the line again.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Safe saver load"), 1);
  again->SetOpen(true);
  again->Save();
  // A third saver on the same name reads the opened state from the store, not from the object that
  // set it.
  SafeSaver* reloaded = Saver();
  reloaded->Load();
  EXPECT_TRUE(reloaded->Data().IsOpen);
  EXPECT_EQ(reloaded->GetCodeAsString(), first->GetCodeAsString());
  // Nothing is written before it was loaded.
  SafeSaver* unloaded = Saver("Other Safe");
  unloaded->Save();
  EXPECT_FALSE(Store().Exists("Other Safe"));
}

// A record from before the opened state was kept.
struct OldSafeData {
  std::vector<int> Code;
  int CodeLength = 0;
  template <class V>
  static void Fields(V& v) {
    // SafeData is read from the record this writes, so the names must match its own. IsOpen is not
    // written, which is what makes the record an old one.
    v("Code", &OldSafeData::Code);
    v("CodeLength", &OldSafeData::CodeLength);
  }
};

TEST_F(SafeMiniGameTest, AStoredCodeThatDoesNotFitIsDrawnAnewSavedAndLogged) {
  struct Case {
    const char* what;
    std::vector<int> code;
    int length;
  };
  const Case cases[] = {
      {"no length", {4, 0, 7, 2}, 0},        {"ten digits", {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}, 10},
      {"a nine", {4, 9, 7, 2}, 4},            {"fewer digits than its length", {4, 7}, 4},
      {"a repeated digit", {4, 7, 7, 2}, 4}, {"a leading zero", {0, 4, 7, 2}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Overwrites the record, so the good code saved by the case before does not carry over.
    Store().Save("Test Safe", OldSafeData{c.code, c.length});
    engine::LogCapture log;
    // The authored length of 5 differs from each stored length below, so a valid code of five
    // digits must have been newly drawn.
    SafeSaver* saver = Saver("Test Safe", 5);
    saver->Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Test Safe"), 1);
    EXPECT_TRUE(PasswordGenerator::IsValid(saver->Data().Code, 5)) << "drawn with the authored length";
    SafeSaver* next = Saver("Test Safe", 5);
    next->Load();
    EXPECT_EQ(next->GetCodeAsString(), saver->GetCodeAsString()) << "the new code was saved";
  }
  // An old record that fits keeps its code and reads as locked.
  Store().Save("Test Safe", OldSafeData{{6, 0, 3}, 3});
  // The stored length wins over the authored one while the code fits: three digits stay three,
  // though 5 is asked for.
  SafeSaver* old = Saver("Test Safe", 5);
  old->Load();
  EXPECT_EQ(old->GetCodeAsString(), "603");
  EXPECT_FALSE(old->Data().IsOpen);
}

TEST_F(SafeMiniGameTest, AWrongEntryFlashesAndClearsTheRightOneOpensTheSafeForGood) {
  EnterSafe();
  // Kept for comparison, so the test depends on no particular colour.
  const engine::Color idle = DisplayColour();
  // One star for each digit still to type; the cabin's code has four.
  EXPECT_EQ(display->Shown(), "****");
  const std::string wrong = WrongCode();
  TypeByKeys(wrong.substr(0, 2));
  EXPECT_EQ(display->Shown(), wrong.substr(0, 2) + "**");
  // The same key again types nothing: its button is down.
  TypeByKeys(wrong.substr(1, 1));
  EXPECT_EQ(safe->InputPassword(), wrong.substr(0, 2));
  TypeByKeys(wrong.substr(2));
  EXPECT_EQ(display->Shown(), wrong);
  EXPECT_NE(DisplayColour(), idle) << "the error colour at once";
  // While the entry is checked, presses type nothing.
  TypeByButtons(Code().substr(0, 1));
  EXPECT_EQ(safe->InputPassword(), wrong);
  // Just past the 0.3 s for which an entry is held before it is judged.
  Seconds(0.35f);
  EXPECT_EQ(display->Shown(), "****");
  EXPECT_EQ(DisplayColour(), idle);
  // A button left down would block its digit in the next try.
  EXPECT_TRUE(AllButtonsUp());
  EXPECT_TRUE(safe->IsPlaying());

  TypeByButtons(Code());
  EXPECT_FALSE(safe->IsUnlocked()) << "accepted 0.3 s after the last digit";
  Seconds(0.35f);
  EXPECT_TRUE(safe->IsUnlocked());
  EXPECT_FALSE(safe->IsPlaying());
  EXPECT_TRUE(safe->Saver()->Data().IsOpen);
  EXPECT_TRUE(Child(*safe, "Contents")->sceneObject().ActiveSelf());
  EXPECT_FALSE(safe->sceneObject().GetComponent<engine::Collider>()->Enabled());
  Seconds(2.0f);
  // The angle may read as 260 instead of -100; DeltaAngle treats the two as equal.
  EXPECT_NEAR(engine::math::DeltaAngle(Child(*safe, "Door")->LocalEulerAngles().y, -100.0f), 0.0f, 0.5f);
  EXPECT_FALSE(safe->TryToEnterMiniGame());

  // Saved and loaded again, it stands open with the same code.
  const std::string code = Code();
  safe->Saver()->Save();
  // The code was copied to a string beforehand, because `safe` is about to point to a new object
  // with its own saver.
  engine::Destroy(&safe->sceneObject());
  Frames(1);
  safe = PlaceSafe();
  // A few frames let the new safe load its record. They are far fewer than the 2 s given to the
  // door above, so it must stand open at once and not swing.
  Frames(3);
  EXPECT_EQ(Code(), code);
  EXPECT_TRUE(safe->IsUnlocked());
  EXPECT_TRUE(Child(*safe, "Contents")->sceneObject().ActiveSelf());
  EXPECT_NEAR(engine::math::DeltaAngle(Child(*safe, "Door")->LocalEulerAngles().y, -100.0f), 0.0f, 0.5f);
  EXPECT_FALSE(safe->TryToEnterMiniGame());
}

TEST_F(SafeMiniGameTest, TheScreenTellsWhatTheThreeCodeNotesSay) {
  SafeData data;
  data.Code = {4, 0, 7, 2};
  data.CodeLength = 4;
  // The bytes C2 B7 are a middle dot in UTF-8. The first two digits stand apart and the rest are
  // joined, so 4072 reads as 4, 0 and 72.
  EXPECT_EQ(SafeNote::Scrapped(data), "4 \xC2\xB7 0 \xC2\xB7 72");
  // CodeLength, not the size of the vector, decides how much is told: with 2, the digits 7 and 2
  // are left out along with their dot.
  data.CodeLength = 2;
  EXPECT_EQ(SafeNote::Scrapped(data), "4 \xC2\xB7 0");
  EnterSafe();
  const std::string shown = safe->Screen()->GetComponentInChildren<SafeNote>()->sceneObject()
                                .GetComponent<engine::Text>()->GetText();
  // Searched for within the text, since the note may say more than the digits.
  EXPECT_NE(shown.find(SafeNote::Scrapped(safe->Saver()->Data())), std::string::npos) << shown;
}

}  // namespace
