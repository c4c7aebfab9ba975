// The inventory window: opening and closing with its announcements and
// effects, its texts, the ammunition panel and the tutorial's switches.
#include "inventory/ui/InventoryView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Weapon.h"
#include "player/needs/TemperatureController.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace {

// Counts the window's announcements while it lives.
struct WindowAnnouncements {
  // The lambdas capture `this`, so the object must stay where it was made. It counts from its
  // construction on, and the window's closing on creation is therefore not included.
  WindowAnnouncements() {
    InventoryView::OnOpenInventory.Listen(this, [this] { ++opened; });
    InventoryView::OnCloseInventory.Listen(this, [this] { ++closed; });
    InventoryView::OnOpenInventoryAction.Listen(this, [this](PlayerActionsTypes a) { actions.push_back(a); });
    InventoryView::OnCloseInventoryAction.Listen(this, [this](PlayerActionsTypes a) { actions.push_back(a); });
  }
  // The events are static, so the listeners must go with the object. As this is the destructor, it
  // also happens when a failed ASSERT leaves the test early.
  ~WindowAnnouncements() {
    InventoryView::OnOpenInventory.RemoveAll(this);
    InventoryView::OnCloseInventory.RemoveAll(this);
    InventoryView::OnOpenInventoryAction.RemoveAll(this);
    InventoryView::OnCloseInventoryAction.RemoveAll(this);
  }
  int opened = 0, closed = 0;
  // Openings and closings share this list in the order they were announced, so back() is the
  // latest of either kind.
  std::vector<PlayerActionsTypes> actions;
};

// Adds nothing to the base; it only gives these tests a suite name of their own.
class InventoryViewTest : public testsupport::InventoryWindowTest {};

// Separates what must be true within the opening call itself from what comes with time, the
// growing panels and the darkening background.
TEST_F(InventoryViewTest, OpensWithItsEffectsAndClosesAtOnce) {
  auto* canvas = UiPart<engine::Canvas>("Inventory Window");
  auto* background = UiPart<engine::Image>("Inventory Window/Background");
  engine::SceneObject* close = Ui("Inventory Window/Close Button");
  engine::SceneObject* window = Ui("Inventory Window/Window");
  ASSERT_TRUE(canvas && background && close && window);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(canvas->Enabled());  // closed on creation
  EXPECT_FALSE(close->ActiveSelf());

  WindowAnnouncements seen;
  // Called directly and not through Open(), which would wait 0.3 s and miss the start of the
  // growth.
  view->OpenInventoryButtonPressed();
  EXPECT_TRUE(view->IsOpen());
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_TRUE(inventory->IsOpen());
  EXPECT_TRUE(background->Enabled());
  EXPECT_TRUE(close->ActiveSelf());
  EXPECT_EQ(seen.opened, 1);
  EXPECT_EQ(seen.actions, std::vector<PlayerActionsTypes>{PlayerActionsTypes::OpenInventory});
  // Each panel grows from nothing, a little after the one before it.
  const auto& panels = window->Children();
  // The test has to stop here if there are fewer, because panels[2] is read below.
  ASSERT_GE(panels.size(), 3u);
  EXPECT_FLOAT_EQ(panels[0]->transform().LocalScale().x, 0.0f);
  // Three frames of 1/60 s: the first panel is under way and must be ahead of the third.
  Wait(0.05);
  EXPECT_GT(panels[0]->transform().LocalScale().x, panels[2]->transform().LocalScale().x);
  EXPECT_GT(background->GetColor().a, 0.0f);
  // Now 0.25 s after the opening, by which time the last panel has reached full size too.
  Wait(0.2);
  for (const auto& panel : panels) EXPECT_FLOAT_EQ(panel->transform().LocalScale().x, 1.0f) << panel->Name();
  EXPECT_NEAR(background->GetColor().a, InventoryView::BackgroundAlpha, 1e-4f);

  view->OpenInventoryButtonPressed();  // open already
  // Pressing the button on an open window announces nothing a second time.
  EXPECT_EQ(seen.opened, 1);

  // No wait follows: unlike the opening, the closing has no effect to play and is complete when
  // the call returns.
  view->CloseInventoryButtonPressed();
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(inventory->IsOpen());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_FALSE(background->Enabled());
  EXPECT_FALSE(close->ActiveSelf());
  EXPECT_EQ(seen.closed, 1);
  EXPECT_EQ(seen.actions.back(), PlayerActionsTypes::CloseInventory);
}

// Each flag blocks one direction only. The access flags are tried first, then the one for the
// craft window.
TEST_F(InventoryViewTest, TheTutorialsGatesHoldTheWindowShutOrOpen) {
  WindowAnnouncements seen;
  view->TutorialAccessOpen = false;
  view->OpenInventoryButtonPressed();
  EXPECT_FALSE(view->IsOpen());
  view->TutorialAccessOpen = true;
  view->TutorialAccessClose = false;
  // The closing gate is shut at this point, and the window must open all the same.
  Open();
  view->CloseInventoryButtonPressed();  // only clicks
  view->TryToHide();
  EXPECT_TRUE(view->IsOpen());
  // Neither way of closing got through, so no closing was announced either.
  EXPECT_EQ(seen.closed, 0);
  view->TutorialAccessClose = true;
  view->TryToHide();
  EXPECT_FALSE(view->IsOpen());

  // Without a container the craft window is shown, unless the tutorial
  // keeps it shut.
  engine::SceneObject* craft = Ui("Inventory Window/Window/Craft");
  engine::SceneObject* container = Ui("Inventory Window/Window/Container");
  Open();
  EXPECT_TRUE(craft->ActiveSelf());
  EXPECT_FALSE(container->ActiveSelf());
  view->CloseInventoryButtonPressed();
  // Set while the window is closed, so that the next opening has to take it into account.
  view->TutorialCraftOpen = false;
  Open();
  EXPECT_FALSE(craft->ActiveSelf());
}

TEST_F(InventoryViewTest, TheCoinsAndTheFeltTemperatureAreShown) {
  auto* money = UiPart<engine::Text>("Inventory Window/Window/Info Panel/Coins/Text");
  auto* temperature = UiPart<engine::Text>("Inventory Window/Window/Info Panel/Temperature");
  ASSERT_TRUE(money && temperature);
  Wait(1.1);  // the balance takes additions at most once a second, from the start on
  // An ASSERT, because a refused addition would leave the balance as it was and the comparison
  // below would show nothing.
  ASSERT_TRUE(SaveSystem::Instance()->TryToAddTaskMoney(25));
  Open();
  EXPECT_EQ(money->GetText(), std::to_string(SaveSystem::Instance()->GetMoney()));
  Wait(1.5);  // the balance takes additions at most once a second
  ASSERT_TRUE(SaveSystem::Instance()->TryToAddTaskMoney(5));
  // The window has stayed open and no frame has passed, so the text must follow the balance as
  // soon as it changes.
  EXPECT_EQ(money->GetText(), std::to_string(SaveSystem::Instance()->GetMoney()));

  Wait(2.0);  // a game minute or two
  const auto* need = engine::FindFirst<TemperatureController>();
  char expected[64];
  // The temperature is shown with one decimal: 21.34 would read 21.3.
  std::snprintf(expected, sizeof expected, "%s: %.1f\u00B0C",
                Localize(LocalizationIDs::Menu_Temperature).c_str(), static_cast<double>(need->Temperature()));
  EXPECT_EQ(temperature->GetText(), expected);

  // A tap on the coins explains them where they are.
  std::vector<std::string> shown;
  engine::Vec3 where;
  // The listener writes to local variables by reference and is therefore removed right after the
  // click, before they go out of scope.
  InventoryView::OnDescriptionMoneyPanelClick.Listen(this, [&](engine::Vec3 p, std::string text) {
    where = p;
    shown.push_back(std::move(text));
  });
  view->OnMoneyPanelClick();
  InventoryView::OnDescriptionMoneyPanelClick.RemoveAll(this);
  // Comparing the whole list also checks that one click sends exactly one explanation.
  EXPECT_EQ(shown, std::vector<std::string>{Localize(LocalizationIDs::Description_Money)});
  // The place announced is that of the coins' text, not of the panel around it.
  EXPECT_EQ(where, money->transform().Position());
}

// All three weapons show the panel with their bullet's icon. For the bow and the rifle it also
// writes how many are carried, while for the pistol it leaves the number alone.
TEST_F(InventoryViewTest, TheAmmunitionPanelCountsArrowsAndBulletsOfTheHeldWeapon) {
  engine::SceneObject* panel = Ui("Hotbar Panel/Bullets Panel");
  auto* count = UiPart<engine::Text>("Hotbar Panel/Bullets Panel/Count");
  auto* icon = UiPart<engine::Image>("Hotbar Panel/Bullets Panel/Icon");
  ASSERT_TRUE(panel && count && icon);
  EXPECT_FALSE(panel->ActiveSelf());
  struct Case {
    const char* weapon;
    // Whether the panel writes the carried amount for this weapon.
    bool counted;
  };
  for (const Case& c : {Case{"Bow", true}, Case{"Pistol", false}, Case{"Rifle", true}}) {
    // Adds the weapon's name to a failure, since the checks are the same in each round.
    SCOPED_TRACE(c.weapon);
    // Clears the weapon and ammunition of the round before, so that the count starts from exactly
    // 7.
    EmptyBackpack();
    auto* weapon = Find<Weapon>(c.weapon);
    ASSERT_NE(weapon->Bullet.Get(), nullptr);
    inventory->Add(weapon, 1, 100);
    inventory->Add(weapon->Bullet.Get(), 7, 100);
    Wait(0.6);
    inventory->TakeActiveItem(SlotOf(c.weapon));
    // A marker the panel would never write as a count. If it is still there afterwards, the panel
    // did not touch the text.
    count->SetText("?");
    view->ShowBulletsPanel();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(icon->GetSprite(), weapon->Bullet->Icon);
    EXPECT_EQ(count->GetText(), c.counted ? "7" : "?");
    // Takes 2 units away directly, without a shot; OnShoot then makes the panel count again, 7 - 2
    // = 5.
    inventory->Remove(weapon->Bullet.Get(), 2, false);
    view->OnShoot();
    EXPECT_EQ(count->GetText(), c.counted ? "5" : "?");
    view->HideBulletsPanel();
    EXPECT_FALSE(panel->ActiveSelf());
  }
}

// Goes through the tutorial's three calls in order: the start hides parts, a state switches them
// one by one, and the end brings them back.
TEST_F(InventoryViewTest, TheTutorialHidesAndShowsTheWindowsParts) {
  engine::SceneObject* hotbar = Ui("Hotbar Panel/Hotbar");
  engine::SceneObject* trash = Ui("Inventory Window/Window/Character Panel/Trash");
  engine::SceneObject* filters = Ui("Inventory Window/Window/Backpack Panel/Filters");
  engine::SceneObject* temperature = Ui("Inventory Window/Window/Info Panel/Temperature");
  engine::SceneObject* craft = Ui("Inventory Window/Window/Craft");
  engine::SceneObject* close = Ui("Inventory Window/Close Button");
  view->OnStartTutorial();
  for (engine::SceneObject* hidden : {hotbar, filters, temperature}) EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
  // The start hides the first child of the trash, while the state below switches the trash object
  // itself. The end has to undo both.
  EXPECT_FALSE(trash->Children()[0]->ActiveSelf());

  TutorialUI::TutorialStateSetting state;
  state.UI.isHotbarEnabled = true;
  state.Inventory.Trash = false;
  state.Inventory.Craft = false;
  state.Inventory.CloseInventory = false;
  view->OnUpdateTutorialState(state);
  EXPECT_TRUE(hotbar->ActiveSelf());
  EXPECT_FALSE(trash->ActiveSelf());
  EXPECT_FALSE(craft->ActiveSelf());
  EXPECT_FALSE(close->ActiveSelf());

  // The close button is hidden whenever the window is closed, so the window must be open for the
  // last check to find it shown.
  Open();
  view->OnFinishTutorial();
  for (engine::SceneObject* shown : {hotbar, filters, temperature, trash, close}) {
    EXPECT_TRUE(shown->ActiveSelf()) << shown->Name();
  }
  EXPECT_TRUE(trash->Children()[0]->ActiveSelf());
}

}  // namespace

namespace {

// Every panel of the window, the hotbar and the HUD's inventory button lie on
// a 1280 x 720 screen, and the window's panels keep clear of the hotbar and
// of the HUD's need bars.
TEST_F(InventoryViewTest, TheWindowFitsA1280By720ScreenBesideTheHotbarAndTheNeedBars) {
  // The size is set before the window opens, so that everything is laid out for it.
  engine::Screen::SetSize(1280, 720);
  Open();
  Wait(0.1);
  // Brings the layout up to date before any rectangle is read. By now the panels have also
  // finished growing.
  world.Engine().GetModule<engine::EventSystem>()->RebuildLayouts();
  // An object without a UiRect gives an empty rectangle, which onScreen refuses because its width
  // is 0.
  auto rect = [&](const std::string& path) {
    const auto* r = dynamic_cast<const engine::UiRect*>(&Ui(path)->transform());
    return r != nullptr ? r->WorldRect() : engine::Rect{};
  };
  // Touching edges do not count: a panel from 0 to 100 and one starting at 100 do not overlap.
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // Half a unit is allowed at the far edges for rounding, so 1280.4 passes and 1281 does not.
  auto onScreen = [](const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280.5f && r.y + r.height <= 720.5f && r.width > 0;
  };
  const engine::Rect hotbar = rect("Hotbar Panel/Hotbar");
  const engine::Rect needs = rect("Information UI/Player Condition Panel");
  EXPECT_TRUE(onScreen(hotbar));
  for (const char* panel : {"Character Panel", "Backpack Panel", "Info Panel", "Craft"}) {
    const engine::Rect r = rect(std::string("Inventory Window/Window/") + panel);
    EXPECT_TRUE(onScreen(r)) << panel;
    EXPECT_FALSE(overlap(r, hotbar)) << panel;
    EXPECT_FALSE(overlap(r, needs)) << panel;
  }
  const engine::Rect close = rect("Inventory Window/Close Button");
  EXPECT_TRUE(onScreen(close));
  EXPECT_FALSE(overlap(close, rect("Information UI/Time Panel")));
  // The grid of 30 cells is laid out inside the backpack panel.
  const engine::Rect grid = rect("Inventory Window/Window/Backpack Panel/Backpack");
  const engine::Rect last = rect("Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot 30");
  // The last cell is the one a badly fitting grid would push out. With y growing upwards, a row
  // too many would put it below the grid's lower edge.
  EXPECT_GE(last.x, grid.x - 0.5f);
  EXPECT_GE(last.y, grid.y - 0.5f);
  EXPECT_GT(last.width, 40.0f);  // large enough to tap
  EXPECT_TRUE(onScreen(rect("Game UI/Inventory Button")));
}

}  // namespace
