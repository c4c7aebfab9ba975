/*
 * Drives the about window through injected taps and key presses, then checks the texts on its
 * widgets and what reached the fake store review and link opener. Two tests share a small world
 * with the window built from its template beside a bare menu, a third opens the window from the
 * menu scene, and the last calls the feedback button's code directly. Input is followed by a few
 * frames before the result is read, because a press takes effect only as the world runs. The
 * localization object is shared by the whole process, so a test that changes the language has to
 * set it back.
 */
#include "progression/ui/AboutGameWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ui/ConfirmationWindow.h"
#include "core/FirstRunRouter.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "progression/ui/FeedBackButton.h"
#include "progression/ui/MainMenuUI.h"
#include "tests/progression/ads/AdsTestWorld.h"
#include "tests/progression/ui/MenuWorld.h"

namespace {

using adstest::AdsWorld;

// Looks the key up in whatever language is set at the moment of the call, so the expected text
// follows SetLanguage.
std::string Text(const char* key) { return engine::Localization::Shared().Get(key); }

// Both pointers refer to objects living in the world of w, so they are good only as long as this
// struct is.
struct AboutWorld {
  AboutWorld() {
    // The boot scene's first-launch question would take the keys (Escape declines and leaves).
    if (FirstRunRouter* router = engine::FindFirst<FirstRunRouter>(true)) engine::Destroy(&router->sceneObject());
    about = w.World().Build(R"({"template": "AboutGameWindow"})")->GetComponent<AboutGameWindow>();
    menu = engine::SceneObject::Create("Menu")->AddComponent<MainMenuUI>();
    w.Frames(1);
  }
  // The path is relative to the window's root and must name an existing object with a Text on it,
  // as neither lookup is checked for null.
  std::string Shown(const char* path) const {
    return about->transform().Find(path)->sceneObject().GetComponent<engine::Text>()->GetText();
  }
  engine::SceneObject& Widget(const char* path) const { return about->transform().Find(path)->sceneObject(); }

  AdsWorld w;
  AboutGameWindow* about = nullptr;
  MainMenuUI* menu = nullptr;
};

TEST(AboutGameWindow, ShowsItsTextsAndTheBuildsVersionAndHidesBackToTheMenu) {
  AboutWorld a;
  EXPECT_FALSE(a.about->IsShown());
  // No button press hides the menu here, so it is hidden by hand; the check after HideWindow then
  // shows that the window brought back the menu given to ShowWindow.
  a.menu->Hide();
  a.about->ShowWindow(a.menu);
  a.w.Frames(1);
  ASSERT_TRUE(a.about->IsShown());
  EXPECT_EQ(a.Shown("Window/Panel/About Text"), Text("Menu_Main_AboutGameInfo"));
  EXPECT_EQ(a.Shown("Window/Panel/Rate Us Button/Text"), Text("Menu_Main_About_RateUs"));
  EXPECT_EQ(a.Shown("Window/Panel/Feedback Button/Text"), Text("Menu_Main_About_Feedback"));
  EXPECT_EQ(a.Shown("Window/Panel/Version"), "v. 0.0.0-test") << "the build settings' version";

  // The language changes while the window is closed: it shows the new texts next time.
  a.about->HideWindow();
  EXPECT_FALSE(a.about->IsShown());
  EXPECT_TRUE(a.menu->sceneObject().ActiveSelf()) << "the menu is back";
  engine::Localization::Shared().SetLanguage("Russian");
  a.about->ShowWindow(a.menu);
  // No frame has run since ShowWindow, so the new language's text must already be in place when
  // that call returns.
  EXPECT_EQ(a.Shown("Window/Panel/About Text"), Text("Menu_Main_AboutGameInfo"));
  // Both sides of the previous check read the same table and could agree on a missing entry; this
  // one needs the Russian text to hold a known word.
  EXPECT_NE(Text("Menu_Main_AboutGameInfo").find("Frostbound"), std::string::npos);
  // Later tests in the process read the same shared object and expect English.
  engine::Localization::Shared().SetLanguage("English");

  // Escape closes it too.
  engine::InputInjector in{a.w.World().Engine()};
  in.KeyPress(engine::Key::Escape);
  a.w.Frames(3);
  EXPECT_FALSE(a.about->IsShown());
}

TEST(AboutGameWindow, ItsButtonsAskTheStoreForAReviewAndComposeTheFeedbackMail) {
  AboutWorld a;
  // The scripted request succeeds with a review info holding 9. Finding token 9 in the launch
  // below proves that the launch used the info the request returned, not a default one.
  a.w.Fakes().storeReview->RequestScript().SetDefault(
      engine::FakeOperationScript<engine::ReviewInfo>::Step::Succeed({9}));
  a.about->ShowWindow(a.menu);
  a.w.Frames(2);
  engine::InputInjector in{a.w.World().Engine()};
  ASSERT_TRUE(in.Tap(a.Widget("Window/Panel/Rate Us Button")));
  a.w.Frames(4);
  EXPECT_EQ(a.w.Fakes().storeReview->Requests(), 1);
  ASSERT_EQ(a.w.Fakes().storeReview->Launches().size(), 1u);
  EXPECT_EQ(a.w.Fakes().storeReview->Launches()[0].token, 9u);

  // The window is still open after the review, so the same world serves for the second button.
  ASSERT_TRUE(in.Tap(a.Widget("Window/Panel/Feedback Button")));
  a.w.Frames(3);
  const auto& requests = a.w.Fakes().linkOpener->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].link, "mailto:feedback@example.com?subject=Feedback&body=");
  EXPECT_TRUE(requests[0].accepted);
  ASSERT_EQ(a.w.Fakes().linkOpener->Mails().size(), 1u);
  EXPECT_EQ(a.w.Fakes().linkOpener->Mails()[0].body, "") << "the about window's mail has an empty body";

  ASSERT_TRUE(in.Tap(a.Widget("Window/Panel/Close Button")));
  a.w.Frames(3);
  EXPECT_FALSE(a.about->IsShown());
}

TEST(AboutGameWindow, TheMenusAboutButtonOpensItOverTheHiddenMenuAndEscapeBringsTheMenuBack) {
  menutest::MenuWorld m(false);
  AboutGameWindow* about = engine::FindFirst<AboutGameWindow>(true);
  ASSERT_NE(about, nullptr) << "the menu scene holds the About window";
  ASSERT_TRUE(m.Menu().IsMenuOpen());
  ASSERT_TRUE(menutest::MenuWorld::Tap("Buttons/About Button"));
  m.Run(0.1);
  EXPECT_TRUE(about->IsShown());
  EXPECT_FALSE(m.Menu().IsMenuOpen()) << "the menu slid away";
  const engine::Transform* version = about->transform().Find("Window/Panel/Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->sceneObject().GetComponent<engine::Text>()->GetText(), "v. 0.0.0-test");
  // A single press has to close the window and stop there; the last check makes sure it did not
  // raise the confirmation question as well.
  m.Press(engine::Key::Escape);
  EXPECT_FALSE(about->IsShown());
  // The window is gone right after the key, but the menu is given a longer run to return before it
  // is asked whether it is open.
  m.Run(0.8);
  EXPECT_TRUE(m.Menu().IsMenuOpen()) << "the menu is back";
  EXPECT_EQ(menutest::MenuWorld::Active(), "Main Menu");
  EXPECT_FALSE(engine::FindFirst<ConfirmationWindow>(true)->IsShown()) << "Escape closed the window, not the game";
}

TEST(FeedBackButton, EscapesSpacesAsPercentTwentyAndRefusesAnAddressThatCouldAddToTheMail) {
  struct Escape {
    const char* text;
    const char* escaped;
  };
  // A space must become %20 and a real plus %2B, as mail programs may show a bare plus as it
  // stands. An unescaped & or = or ? could be read as link syntax: "x&y=z?" has to come out as
  // "x%26y%3Dz%3F" to stay within one field.
  for (const Escape& e : {Escape{"Send feedback", "Send%20feedback"}, Escape{"a+b", "a%2Bb"},
                          Escape{"x&y=z?", "x%26y%3Dz%3F"}, Escape{"", ""}}) {
    EXPECT_EQ(FeedBackButton::MyEscapeURL(e.text), e.escaped) << e.text;
    EXPECT_EQ(AboutGameWindow::MyEscapeURL(e.text), e.escaped) << e.text;
  }

  struct Case {
    const char* address;
    bool opened;
  };
  // The address stands in the link unescaped, so a ? or & in it would begin extra mail fields, and
  // %0A decodes to a line break that could begin another header. Only the plain address may open a
  // mail.
  const Case cases[] = {
      {"dev@frostbound.example", true},
      {"dev@frostbound.example?cc=other@elsewhere.example", false},
      {"dev@frostbound.example&body=hello", false},
      {"dev@frostbound.example%0Abcc:x@y.example", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // A new world for each case starts the fake's request list empty, so the counts below belong
    // to this address alone.
    AdsWorld w;
    const std::string entry = std::string(R"({"name": "Feedback", "components": [{"type": "FeedBackButton", "fields": {
        "_devoloperEmail": ")") + c.address + R"(", "_messageTheme": "Note_Feedback", "_fillingLetter": ""}}]})";
    FeedBackButton* button = w.World().Build(entry)->GetComponent<FeedBackButton>();
    // The capture must exist before SendEmail runs, or the refusal's error would be missed.
    engine::LogCapture log;
    EXPECT_EQ(button->SendEmail(), c.opened);
    const auto& requests = w.Fakes().linkOpener->Requests();
    if (c.opened) {
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0].link, "mailto:dev@frostbound.example?subject=" +
                                      FeedBackButton::MyEscapeURL(Text("Note_Feedback")) + "&body=");
      ASSERT_EQ(w.Fakes().linkOpener->Mails().size(), 1u);
      // The link carries the escaped subject while the recorded mail holds the readable one, so
      // the escaping is checked in both directions.
      EXPECT_EQ(w.Fakes().linkOpener->Mails()[0].subject, Text("Note_Feedback"));
    } else {
      EXPECT_TRUE(requests.empty()) << "nothing is handed to the opener";
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain mail address"));
    }
  }
}

}  // namespace
