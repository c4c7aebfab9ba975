/*
 * Hands tools and weapons to the player's hands, through the inventory or by calling the handlers
 * directly, and checks the model shown, the animator's flags and the signals sent. Changing the
 * held object takes time: a request returns at once and the model appears later, so the tests step
 * frames or seconds before they look. Requests made meanwhile wait for the running change to end.
 * Running, walking and the passing of game minutes reach the hands and the torch as static events,
 * which the tests raise themselves.
 */
#include "player/hands/PlayerHandsView.h"

#include <gtest/gtest.h>

#include <string>

#include "core/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/items/Tool.h"
#include "player/hands/Torch.h"
#include "player/hands/TorchView.h"
#include "player/run/RunController.h"
#include "tests/player/LookTestScene.h"

namespace {

using HitTypes = PlayerHandsView::HitTypes;
using ShotTypes = PlayerHandsView::ShotTypes;
using testsupport::Listener;

class PlayerHandsViewTest : public testsupport::LookTestScene {
 protected:
  engine::Animator& Animator() const { return *hands->HandsAnimator(); }
  bool Bool(const char* name) const { return Animator().GetBool(name); }
  // Gives an empty string both when nothing is held and when the held model is not active yet, so
  // a change still under way reads as nothing shown.
  std::string Shown() const {
    engine::SceneObject* model = hands->CurrentObjectInHands();
    return model != nullptr && model->ActiveSelf() ? model->Name() : "";
  }
  // The path is relative to Pivot and must name an existing child, because the result of Find is
  // used without a check. Inactive models are found too, which the tests rely on to see that one
  // is hidden.
  engine::SceneObject* Model(const char* path) const {
    return &hands->transform().Find(std::string("Pivot/") + path)->sceneObject();
  }
  // The cast is unchecked, so the name must belong to a weapon asset.
  Weapon* WeaponItem(const char* name) const { return static_cast<Weapon*>(FindItem(name)); }
  // Raises the minute event directly, so game minutes pass without stepping the world and no
  // animation or change of object advances. The argument runs from 0 to 59 and starts over.
  void Minutes(int n) {
    for (int i = 0; i < n; ++i) TimeSystem::NewMinute.Invoke(i % 60);
  }
};

TEST_F(PlayerHandsViewTest, TheHeldModelFollowsTheInventoryAfterAMoment) {
  EXPECT_EQ(Shown(), "");
  Slot* axe = BackpackSlot("Axe");
  ASSERT_NE(axe, nullptr);
  inventory->TakeActiveItem(axe);
  EXPECT_TRUE(hands->IsChangingObject());
  EXPECT_EQ(Shown(), "");  // the new model comes up a moment later
  Seconds(0.2f);
  EXPECT_EQ(Shown(), "Axe");
  EXPECT_TRUE(Bool(PlayerHandsView::AxeState));
  EXPECT_EQ(hands->CurrentHitType(), HitTypes::Axe);
  EXPECT_FALSE(hands->IsChangingObject());

  // Emptying the slot hides the model and clears its flag within the call, unlike taking an item,
  // which needs time.
  inventory->ClearHotbarItem(inventory->ActiveSlot());
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Model("Axe")->ActiveSelf());
  EXPECT_FALSE(Bool(PlayerHandsView::AxeState));
}

TEST_F(PlayerHandsViewTest, AChangeAskedForDuringAChangeIsMadeWhenItEnds) {
  hands->OnGettingTool(Tool::ToolTypes::Axe);
  // Three frames are about enough to be inside the axe's change but not past it, so both requests
  // below have to wait.
  Frames(3);
  hands->OnGettingWeapon(WeaponItem("Knife"));
  hands->OnGettingTool(Tool::ToolTypes::Torch);  // the last request wins
  // The axe already counts as the current object while its change is running; neither waiting
  // request has replaced it.
  EXPECT_EQ(hands->CurrentObjectInHands(), Model("Axe"));
  // Long enough for the rest of the axe's change and the torch's whole change after it.
  Seconds(0.45f);
  EXPECT_EQ(Shown(), "Torch");
  EXPECT_FALSE(Model("Axe")->ActiveSelf());
  EXPECT_FALSE(Model("Knife")->ActiveSelf());
  EXPECT_TRUE(Bool(PlayerHandsView::TorchState));
  EXPECT_FALSE(Bool(PlayerHandsView::AxeState));
}

TEST_F(PlayerHandsViewTest, LettingGoLeavesNoModelBehind) {
  // Before the model came up.
  hands->OnGettingTool(Tool::ToolTypes::Pickaxe);
  Frames(1);
  hands->OnUnEquip();
  // Well past the time a change takes, so a pickaxe still on its way would have shown up by now.
  Seconds(0.4f);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Model("Pickaxe")->ActiveSelf());
  // With another change still waiting.
  hands->OnGettingTool(Tool::ToolTypes::Axe);
  Frames(1);
  hands->OnGettingWeapon(WeaponItem("Rifle"));
  // Has to cancel two things: the axe's running change and the rifle waiting behind it.
  hands->OnUnEquip();
  Seconds(0.4f);
  EXPECT_EQ(hands->CurrentObjectInHands(), nullptr);
  EXPECT_FALSE(Model("Axe")->ActiveSelf());
  EXPECT_FALSE(Model("Rifle")->ActiveSelf());
}

TEST_F(PlayerHandsViewTest, EachItemSetsItsHitAndShotType) {
  struct Step {
    const char* item;  // a weapon's or tool's asset name
    const char* shown;
    const char* state;
    ShotTypes shot;
  };
  // Every step follows a bow or a rifle, so a kept shot type would show.
  const Step steps[] = {
      {"Bow", "Bow", PlayerHandsView::BowState, ShotTypes::Bow},
      {"Knife", "Knife", PlayerHandsView::KnifeState, ShotTypes::Null},
      {"Rifle", "Rifle", PlayerHandsView::RifleState, ShotTypes::Rifle},
      {"Pistol", "Pistol", PlayerHandsView::PistolState, ShotTypes::Null},
      {"Bow", "Bow", PlayerHandsView::BowState, ShotTypes::Bow},
      {"Axe", "Axe", PlayerHandsView::AxeState, ShotTypes::Null},
      {"Rifle", "Rifle", PlayerHandsView::RifleState, ShotTypes::Rifle},
      {"Torch", "Torch", PlayerHandsView::TorchState, ShotTypes::Null},
  };
  for (const Step& s : steps) {
    Item* item = FindItem(s.item);
    ASSERT_NE(item, nullptr) << s.item;
    // Instruments are passed on by their tool type, the other items of the table as the weapon
    // itself, so one table covers both handlers.
    if (item->ItemType == ItemFilterType::Instrument) {
      hands->OnGettingTool(item->GetTool()->ToolType);
    } else {
      hands->OnGettingWeapon(item->GetWeapon());
    }
    Seconds(0.3f);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_TRUE(Bool(s.state)) << s.item;
    EXPECT_EQ(hands->CurrentShotType(), s.shot) << s.item;
  }
  // Only the bow nocks an arrow.
  hands->OnGettingWeapon(WeaponItem("Bow"));
  Seconds(0.3f);
  EXPECT_TRUE(Model("Bow/Nocked Arrow")->ActiveInHierarchy());
  hands->OnGettingWeapon(WeaponItem("Knife"));
  Seconds(0.3f);
  // The arrow is a child of the bow model, so it is asked for through the hierarchy: a hidden bow
  // hides the arrow as well.
  EXPECT_FALSE(Model("Bow/Nocked Arrow")->ActiveInHierarchy());
}

TEST_F(PlayerHandsViewTest, ASwingSignalsOneHitAndEnds) {
  Take("Axe");
  int starts = 0;
  int hits = 0;
  // The listeners capture the counters by reference and are declared after them, so they are
  // destroyed first.
  Listener<> onStart{PlayerHandsView::OnStartHitSignal, [&] { ++starts; }};
  Listener<> onHit{PlayerHandsView::OnHitSignal, [&] { ++hits; }};
  hands->OnSingleHit();
  EXPECT_TRUE(Bool(PlayerHandsView::HitState));
  // The hit flag falls back well before the swing is over; the hit count and the idle state are
  // checked only a second later.
  Seconds(0.35f);
  EXPECT_FALSE(Bool(PlayerHandsView::HitState));
  Seconds(1.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Animator().CurrentStateName(), "Idle");
  // Swinging by themselves, the hands keep signalling hits until stopped.
  hands->OnStartHit();
  Seconds(1.9f);
  // One hit is left from the single swing above, so at least three must land within 1.9 s.
  EXPECT_GE(hits, 1 + 3);
  hands->OnStopHit();
  const int stopped = hits;
  Seconds(1.0f);
  EXPECT_LE(hits, stopped + 1);  // the swing under way lands
}

TEST_F(PlayerHandsViewTest, TappedChopsKeepTheSwingsFast) {
  Take("Axe");
  hands->OnChopHit();  // not swinging by themselves: one swing
  EXPECT_TRUE(Bool(PlayerHandsView::HitState));
  EXPECT_FLOAT_EQ(Animator().Speed(), 1.0f);
  Seconds(1.0f);
  hands->OnStartHit();
  hands->OnChopHit();
  // The same tap that gave one swing at normal speed before now raises the animator's speed,
  // because OnStartHit has the hands swinging by themselves.
  EXPECT_FLOAT_EQ(Animator().Speed(), PlayerHandsView::AnimatorSpeedIncreaseKoef);
  Seconds(0.6f);
  // The taps come at 0 s and 0.6 s. The second one moves the end of the 0.8 s window from 0.8 s to
  // 1.4 s, so the swings are still fast at 1.2 s and back to normal at 1.8 s.
  hands->OnChopHit();  // within 0.8 s of the last
  Seconds(0.6f);       // 1.2 s after the first tap
  EXPECT_FLOAT_EQ(Animator().Speed(), PlayerHandsView::AnimatorSpeedIncreaseKoef);
  Seconds(0.6f);  // 1.2 s after the last tap
  EXPECT_FLOAT_EQ(Animator().Speed(), 1.0f);
}

TEST_F(PlayerHandsViewTest, SprintingLowersTheHandsAndStopsAHit) {
  Take("Axe");
  const engine::Vec3 home = hands->transform().LocalPosition();
  hands->OnStartHit();
  RunController::OnRun.Invoke();
  // No time is stepped between the event and this check: the hit flag must drop inside the event
  // itself, while the lowering of the hands takes a moment.
  EXPECT_FALSE(Bool(PlayerHandsView::HitState));
  Seconds(0.2f);
  EXPECT_TRUE(hands->IsHandsHiding());
  EXPECT_NEAR(hands->transform().LocalPosition().y, home.y - 3.0f, 1e-4f);
  // Walking both brings the hands back up and sets the walk flag; the idle event below clears that
  // flag at once.
  RunController::OnWalk.Invoke();
  Seconds(0.2f);
  EXPECT_FALSE(hands->IsHandsHiding());
  EXPECT_NEAR(hands->transform().LocalPosition().y, home.y, 1e-4f);
  EXPECT_TRUE(Bool(PlayerHandsView::WalkState));
  RunController::OnIdle.Invoke();
  EXPECT_FALSE(Bool(PlayerHandsView::WalkState));
}

TEST_F(PlayerHandsViewTest, ATorchBurnsDownItsConditionUntilItGoesOut) {
  Take("Torch");
  engine::SceneObject* model = Model("Torch");
  Torch* torch = model->GetComponent<Torch>();
  ASSERT_NE(torch, nullptr);
  EXPECT_TRUE(torch->IsActive());
  EXPECT_TRUE(Model("Torch/Flame")->ActiveSelf());
  EXPECT_TRUE(Model("Torch/Torch Bar")->ActiveSelf());
  EXPECT_TRUE(Model("Torch/Flame")->GetComponent<engine::ParticleSystem>()->IsPlaying());
  // One condition point every three game minutes.
  Minutes(30);
  // 30 minutes at one point per three minutes take 10 points, from 100 to 90. The hotbar slot and
  // the backpack slot linked to it must show the same value.
  EXPECT_EQ(inventory->ActiveSlot()->Condition(), 90);
  EXPECT_EQ(BackpackSlot("Torch")->Condition(), 90);
  auto* fill = Model("Torch/Torch Bar/Background/Fill")->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9f);
  // Nearly burnt down: the bar is in the low colour range.
  BackpackSlot("Torch")->ChangeCondition(-86);  // 4 left
  // The line above changes the backpack slot only, so the hotbar slot has to take over the new
  // value before the next minutes are counted.
  inventory->ActiveSlot()->UpdateConditionFromLinkedSlot();
  Minutes(3);
  // Three minutes take one of the 4 points, and 3 of 100 fill 0.03 of the bar.
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.03f);
  EXPECT_GT(fill->GetColor().r, fill->GetColor().g);
  // Nine minutes use up the last 3 points.
  Minutes(9);
  EXPECT_EQ(BackpackSlot("Torch"), nullptr);  // used up and gone
  EXPECT_TRUE(inventory->ActiveSlot()->IsEmpty());
  EXPECT_FALSE(torch->IsActive());
  EXPECT_FALSE(Model("Torch/Flame")->ActiveSelf());
  EXPECT_FALSE(Model("Torch/Torch Bar")->ActiveSelf());
  // The flame and the bar go off as soon as the torch is used up, but the model itself needs the
  // time of a change to leave the hands.
  Seconds(0.3f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(PlayerHandsViewTest, AUsedUpTorchOfAStackTakesOneUnit) {
  // A stack of three torches; the one in the hands is nearly burnt down.
  Tool torches;
  torches.ItemType = ItemFilterType::Instrument;
  torches.ToolType = Tool::ToolTypes::Torch;
  torches.IsStackable = true;
  torches.HasCondition = true;
  torches.IsHotbarPlaceable = true;
  torches.IsHandable = true;
  // Adds three units with a condition of 1, so a single point separates the torch in use from
  // burning out. The return value is the number of units that went in.
  ASSERT_EQ(inventory->Add(&torches, 3, 1), 3);
  Slot* stack = nullptr;
  // The slot is recognised by the item's address, since the test's own item has no asset name to
  // search for.
  for (const auto& slot : inventory->Items()) {
    if (slot->GetItem() == &torches) stack = slot.get();
  }
  ASSERT_NE(stack, nullptr);
  inventory->TakeActiveItem(stack);
  Seconds(0.3f);
  EXPECT_EQ(Shown(), "Torch");
  Minutes(3);
  // Three minutes cost the last point: one unit of three goes, the stack starts again at full
  // condition and the hands are left empty.
  EXPECT_EQ(inventory->GetItemCount(&torches), 2);
  EXPECT_EQ(stack->Condition(), 100);  // the others are whole
  EXPECT_TRUE(inventory->ActiveSlot()->IsEmpty());
  inventory->ClearItemFromPanels(stack);  // nothing of the test item stays linked
  // The item is a local variable and slots refer to it by address, so the two units left must be
  // out of the inventory before it goes out of scope.
  inventory->DeleteItem(stack, 2);
}

TEST_F(PlayerHandsViewTest, PauseFreezesTheAnimator) {
  hands->Pause();
  EXPECT_FLOAT_EQ(Animator().Speed(), 0.0f);
  hands->Resume();
  EXPECT_FLOAT_EQ(Animator().Speed(), 1.0f);
}

}  // namespace
