/*
 * Runs the shop from button click to delivery: a good is paid for with coins or a rewarded video,
 * its items go to the delivery box, and both box and balance are saved. Tests act through the
 * shop's UI and compare the live state (Coins, BoxCells) with what is on disk (StoredCoins,
 * StoredBox). Time matters throughout, because the balance refuses changes for about a second
 * after coins come in. Tests therefore step 1.1 s or more to get past that pause, or less to stay
 * inside it.
 */
#include "progression/shop/Shop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSettings.h"
#include "progression/shop/BuyInformationUI.h"
#include "progression/shop/GoodPanelUI.h"
#include "progression/shop/NotEnoughCoinsOfferUI.h"
#include "progression/ui/GameUI.h"
#include "tests/progression/shop/ShopWorld.h"

namespace {

using engine::AdOutcome;
using engine::AdType;
using shoptest::Cell;
using shoptest::ShopWorld;

class ShopTest : public ShopWorld {
 protected:
  GoodPanelUI* Panel(int i) { return ui->GoodPanels()[static_cast<size_t>(i)].Get(); }
  // A missing button counts as hidden.
  bool Shown(const engine::Button* button) { return button != nullptr && button->sceneObject().ActiveSelf(); }
  bool OfferShown() { return ui->GetComponent<NotEnoughCoinsOfferUI>()->IsShown(); }
  bool InfoShown() { return ui->GetComponent<BuyInformationUI>()->IsShown(); }
  // Rewards are compared with these settings instead of fixed numbers, so the tests hold when the
  // amounts are tuned.
  const AdsSettings& Tuning() { return *AdsSystem::Instance()->Settings(); }
  // Empties the box (and its record) and the balance between cases.
  void Reset() {
    ui->TryToHide();
    box->Container()->CreateContainer({});
    box->Save();
    SaveSystem::Instance()->ClearMoney();
    SaveSystem::Instance()->PlayerProgressSave();
    // Outlasts the balance's pause, so the next case can add coins straight away.
    Seconds(1.1);
  }
};

// The Food tab's first good: two breads and two waters for 15 coins.
const std::vector<Cell> kBreadAndWater = {{"Bread", 2, 100}, {"Water", 2, 100}};

TEST_F(ShopTest, AGoodForCoinsIsDeliveredOnlyWhenTheBalanceTookItsPrice) {
  struct Case {
    const char* name;
    int coins;
    bool waitAfterCoins;  // false: bought within the balance's pause after the coins came in
    bool delivered;
    bool offer;  // the not-enough-coins dialog
  };
  // The price is 15: 50 coins leave 35, exactly 15 leave 0, and 14 are one short and bring up the
  // offer. In the last case the 50 coins would be enough but the purchase comes within the pause,
  // so nothing is taken and no offer appears, as coins are not what is lacking.
  for (const Case& c : {Case{"enough", 50, true, true, false}, Case{"exactly the price", 15, true, true, false},
                        Case{"too few", 14, true, false, true},
                        Case{"throttled by the balance's pause", 50, false, false, false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(c.coins));
    if (c.waitAfterCoins) Seconds(1.1);
    Open(GoodsCategories::Food);
    ui->OnBuyButtonClicked(0);
    Seconds(0.1);
    const int left = c.delivered ? c.coins - 15 : c.coins;
    EXPECT_EQ(Coins(), left);
    EXPECT_EQ(ui->MoneyText(), std::to_string(left)) << "the counter follows the balance";
    EXPECT_EQ(BoxCells(), c.delivered ? kBreadAndWater : std::vector<Cell>{});
    EXPECT_EQ(OfferShown(), c.offer);
    EXPECT_EQ(InfoShown(), c.delivered);
    EXPECT_EQ(shop->IsContainerSignShown(), c.delivered);
    // What was paid and what was delivered are on disk together at once.
    EXPECT_EQ(StoredBox().IDs().size(), c.delivered ? 2u : 0u);
    if (c.delivered) EXPECT_EQ(StoredCoins(), left);
  }
}

TEST_F(ShopTest, TheCoinPriceShownIsTheWholePartThatIsChargedAndCompared) {
  GoodDataObject* good = Find<GoodDataObject>("Good Food 1");
  // Kept so the asset, which is looked up and not made here, gets its own price back at the end.
  const float authored = good->Price;
  good->Price = 99.7f;
  // 99 coins are less than 99.7, so the sale goes through only if the comparison uses the whole
  // part as well; rounding up to 100 would refuse it.
  GiveCoins(99);
  Open(GoodsCategories::Food);
  EXPECT_EQ(Panel(0)->PriceText(), "99");
  ui->OnBuyButtonClicked(0);
  Seconds(0.1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(BoxCells(), kBreadAndWater);
  good->Price = authored;
}

TEST_F(ShopTest, StackableItemsArriveAsOneStackAndOthersOneUnitACell) {
  GiveCoins(200);
  Open(GoodsCategories::Resources);
  ui->OnBuyButtonClicked(0);  // ten logs
  ui->OnBuyButtonClicked(0);  // ten more join them
  ui->OnCategoryButtonClicked(static_cast<int>(GoodsCategories::WeaponsAndTools));
  ui->OnBuyButtonClicked(2);  // a knife and two torches
  Seconds(0.1);
  EXPECT_EQ(BoxCells(), (std::vector<Cell>{{"Wood", 20, 100}, {"Knife", 1, 100}, {"Torch", 1, 100}, {"Torch", 1, 100}}));
  // 200 - 40 - 35 = 125. The three purchases follow each other with no time between them and each
  // is charged, so spending coins does not start the pause that receiving them does.
  EXPECT_EQ(Coins(), 200 - 2 * 20 - 35);
  ASSERT_EQ(shop->BuyedItems().size(), 3u) << "the last delivery's slots";
  // The two log purchases send one icon each, and the knife and torches send two, because icons go
  // by kind of item and not by unit.
  EXPECT_EQ(ui->FlyingIconCount(), 1 + 1 + 2) << "one flying icon per item of each good, all in flight";
  Seconds(1.0);
  EXPECT_EQ(ui->FlyingIconCount(), 0);
}

TEST_F(ShopTest, AGoodForAVideoIsDeliveredOnlyForAVideoWatchedToTheEnd) {
  struct Case {
    const char* name;
    std::optional<AdOutcome> outcome;  // none: no video loaded
    bool delivered;
  };
  for (const Case& c : {Case{"watched", AdOutcome::Finish, true}, Case{"closed early", AdOutcome::CloseEarly, false},
                        Case{"failed", AdOutcome::ShowFailed, false}, Case{"none loaded", std::nullopt, false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    fakes.ads->SetLoaded(AdType::RewardedVideo, c.outcome.has_value());
    // The outcome is queued before the click and used by the video that click shows. With none
    // loaded there is nothing to queue.
    if (c.outcome) fakes.ads->PushOutcome(AdType::RewardedVideo, *c.outcome);
    Open(GoodsCategories::Food);
    ASSERT_EQ(Panel(3)->PriceText(), "") << "a video good shows no coin price";
    ui->OnBuyButtonClicked(3);
    Seconds(1.0);
    const std::vector<Cell> snack = {{"ChocolateBar", 2, 100}, {"Lemonade", 1, 100}};
    EXPECT_EQ(BoxCells(), c.delivered ? snack : std::vector<Cell>{});
    EXPECT_EQ(StoredBox().IDs().size(), c.delivered ? 2u : 0u);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(OfferShown());
  }
}

TEST_F(ShopTest, CoinVideosGiveGrowingRewardsSavedAtOnceUntilTheRunsCountIsUsed) {
  const AdsSettings& t = Tuning();
  // With fewer than two videos the growth of the reward would not be seen.
  ASSERT_GE(t.MoneyRVCount, 2);
  Open(GoodsCategories::Currency);
  int expected = 0;
  for (int video = 0; video < t.MoneyRVCount; ++video) {
    SCOPED_TRACE(video);
    ASSERT_TRUE(Shown(ui->RVMoneyButton()));
    ui->OnRVMoneyClicked();
    // Long enough for the video to end and for the pause after its coins to pass, so the next
    // reward is paid without waiting.
    Seconds(1.5);
    // The reward grows by a fixed step. With a base of 10 and a step of 5, for example, three
    // videos would give 10, 15 and 20, for a total of 45.
    expected += t.MoneyForRV + video * t.AdditiveMoneyForRV;
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(StoredCoins(), expected) << "saved at once";
    // The count of watched videos is on disk too, so it stays in step with the coins paid.
    EXPECT_EQ(world.Saves().Load<AdsSystem::AdsData>(AdsSystem::SettingsDataFilename).RVMoneyCounter, video + 1);
  }
  EXPECT_FALSE(Shown(ui->RVMoneyButton()));
  ui->TryToHide();
  Open(GoodsCategories::Currency);
  EXPECT_FALSE(Shown(ui->RVMoneyButton())) << "still used up on the next opening";
}

TEST_F(ShopTest, CoinVideosWatchedWithinTheBalancesPauseAreAllPaidOneAfterTheOther) {
  const AdsSettings& t = Tuning();
  ASSERT_GE(t.MoneyRVCount, 2);
  const int first = t.MoneyForRV;
  const int second = t.MoneyForRV + t.AdditiveMoneyForRV;
  Open(GoodsCategories::Currency);
  Seconds(1.1);
  // Coins taken from a container, a video at once after them and a second one right after.
  ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(5));
  ui->OnRVMoneyClicked();
  Seconds(0.2);
  ui->OnRVMoneyClicked();
  Seconds(0.2);
  // 0.4 s after the container's coins, both videos have been watched but their rewards are still
  // waiting.
  EXPECT_EQ(Coins(), 5) << "no addition within the balance's pause";
  EXPECT_FALSE(SaveSystem::Instance()->TryToAddContainerMoney(5)) << "the pause still holds for others";
  Seconds(1.0);
  // At 1.4 s the first reward is in. Paying it starts a new pause, so the second has to wait for
  // that one to end.
  EXPECT_EQ(Coins(), 5 + first);
  Seconds(1.5);
  EXPECT_EQ(Coins(), 5 + first + second);
  EXPECT_EQ(StoredCoins(), 5 + first + second) << "saved once paid";
  EXPECT_EQ(world.Saves().Load<AdsSystem::AdsData>(AdsSystem::SettingsDataFilename).RVMoneyCounter, 2);
}

TEST_F(ShopTest, ACoinVideoWaitingOutTheBalancesPauseIsPaidAndStoredWhenTheSceneCloses) {
  struct Case {
    const char* name;
    void (*close)(Shop&);
  };
  for (const Case& c : {Case{"the scene's subscriptions end (a scene change, the way to the menu)",
                             [](Shop& s) { s.ClearEvents(); }},
                        Case{"the game quits", [](Shop& s) { s.OnApplicationQuit(); }}}) {
    SCOPED_TRACE(c.name);
    Reset();
    // Both cases share one world. The reward grows with this counter, so it goes back to 0 for the
    // plain MoneyForRV to be the right amount each time.
    AdsSystem::Instance()->Data().RVMoneyCounter = 0;
    // The first case ends with ClearEvents(), so the second needs the shop subscribed again.
    shop->SetEvents();
    Open(GoodsCategories::Currency);
    ASSERT_TRUE(SaveSystem::Instance()->TryToAddContainerMoney(5));
    ui->OnRVMoneyClicked();
    Seconds(0.2);
    ASSERT_EQ(Coins(), 5) << "the video's coins wait out the pause";
    // No time passes between closing and the checks below, so the waiting coins must be paid and
    // saved inside this call, in spite of the pause.
    c.close(*shop);
    const int paid = 5 + Tuning().MoneyForRV;
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(StoredCoins(), paid) << "on disk before the scene goes";
    EXPECT_EQ(world.Saves().Load<AdsSystem::AdsData>(AdsSystem::SettingsDataFilename).RVMoneyCounter, 1);
    // Goes past the end of the pause, when a reward still left in the queue would be paid a second
    // time.
    Seconds(1.5);
    EXPECT_EQ(Coins(), paid) << "paid once, not again when the pause is over";
  }
}

TEST_F(ShopTest, ArrowAndBulletVideosFillTheBoxAtOnceAndAreOfferedOnlyToThoseShortOfThem) {
  const AdsSettings& t = Tuning();
  Open(GoodsCategories::Currency);
  ASSERT_TRUE(Shown(ui->RVArrowsButton()));
  ASSERT_TRUE(Shown(ui->RVBulletsButton()));
  ui->OnRVArrowsClicked();
  Seconds(1.5);
  ui->OnRVBulletsClicked();
  Seconds(1.5);
  const std::vector<Cell> rewards = {{"Arrow", t.ArrowsForRV, 100}, {"Bullet", t.BulletsForRV, 100}};
  EXPECT_EQ(BoxCells(), rewards);
  EXPECT_EQ(StoredBox().Counts(), (std::vector<int32_t>{t.ArrowsForRV, t.BulletsForRV})) << "saved at once";
  EXPECT_TRUE(shop->IsContainerSignShown());
  ui->TryToHide();

  // Exactly one video's worth in the inventory is already enough to hide the arrow button; bullets
  // are judged on their own.
  inventory->Add(Find("Arrow"), t.ArrowsForRV, 100);
  Open(GoodsCategories::Currency);
  EXPECT_FALSE(Shown(ui->RVArrowsButton())) << "carries as many as a video gives";
  EXPECT_TRUE(Shown(ui->RVBulletsButton()));
}

TEST_F(ShopTest, EachTabShowsItsGoodsNamesAndPricesAndMarksItself) {
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    Open(static_cast<GoodsCategories>(tab));
    EXPECT_EQ(ui->ShownCategory(), tab);
    const Shop::GoodsList& list = shop->Lists()[static_cast<size_t>(tab)];
    // Also guards the loop, which reads one panel for each good.
    ASSERT_EQ(list.Goods.size(), ui->GoodPanels().size());
    for (size_t i = 0; i < list.Goods.size(); ++i) {
      const GoodDataObject* good = list.Goods[i].Get();
      GoodPanelUI* panel = Panel(static_cast<int>(i));
      EXPECT_EQ(panel->Data(), good);
      EXPECT_EQ(panel->NameText(), Localize(good->LocalName));
      EXPECT_EQ(panel->PriceText(),
                good->PriceType == PriceTypes::GameCurrency ? std::to_string(good->ChargedPrice()) : "");
      EXPECT_TRUE(Shown(panel->BuyButton()));
    }
    ui->TryToHide();
  }
  // The last tab shown was number 3, so opening on 0 shows that the earlier choice is not kept.
  ui->TryToShow();
  EXPECT_EQ(ui->ShownCategory(), 0) << "the shop opens on its first tab";
}

TEST_F(ShopTest, EmptyPanelsAndIndicesThatNameNothingAreInert) {
  // Enough coins that a purchase made by mistake would show in the balance.
  GiveCoins(500);
  Open(GoodsCategories::Currency);  // a tab without goods: every panel is empty
  for (const auto& panel : ui->GoodPanels()) {
    EXPECT_EQ(panel->Data(), nullptr);
    EXPECT_FALSE(Shown(panel->BuyButton()));
  }
  ui->OnBuyButtonClicked(0);
  ui->OnCategoryButtonClicked(static_cast<int>(GoodsCategories::Food));
  // The tab now has goods at indices 0 to 3, so -1 and 4 lie just outside at either end.
  shop->BuyClick(-1);
  shop->BuyClick(4);
  shop->UpdateCategory(5);
  shop->UpdateCategory(-1);
  // The rejected categories leave the last valid one in place.
  EXPECT_EQ(shop->CurrentListNumber(), static_cast<int>(GoodsCategories::Food));
  Panel(0)->OnItemClick(2);  // bread and water: two cells
  Panel(0)->OnItemClick(-1);
  EXPECT_FALSE(Panel(0)->IsItemInfoPanelShowed());
  Seconds(0.5);
  EXPECT_EQ(Coins(), 500);
  EXPECT_TRUE(BoxCells().empty());
}

TEST_F(ShopTest, AnItemsInfoBubbleShowsForItsTimeAndTapsMeanwhileDoNothing) {
  Open(GoodsCategories::Food);
  Panel(0)->OnItemClick(1);
  EXPECT_TRUE(Panel(0)->IsItemInfoPanelShowed());
  Seconds(1.0);
  Panel(0)->OnItemClick(0);  // within 1.9 s: nothing
  Seconds(1.0);
  // 2 s after the first tap the bubble is gone. Had the tap at 1 s restarted its time, it would
  // stay up until 2.9 s.
  EXPECT_FALSE(Panel(0)->IsItemInfoPanelShowed());
  Panel(0)->OnItemClick(0);
  EXPECT_TRUE(Panel(0)->IsItemInfoPanelShowed());
}

TEST_F(ShopTest, ThePurchaseDialogOpensTheDeliveryBoxBesideTheInventory) {
  GiveCoins(20);
  Open(GoodsCategories::Food);
  ui->OnBuyButtonClicked(0);
  ASSERT_TRUE(InfoShown());
  ui->GetComponent<BuyInformationUI>()->OnOpenClick();
  Seconds(0.3);
  EXPECT_FALSE(ui->IsShopOpen());
  EXPECT_FALSE(InfoShown());
  const ContainerItemsManager* bridge = inventory->ContainerBridge();
  ASSERT_TRUE(bridge->IsContainerOpen());
  // The open container is the delivery box itself, not a copy of its contents.
  EXPECT_EQ(bridge->CurrentContainer(), box->Container());
  EXPECT_TRUE(PlayerManager::Instance()->GetInventoryView()->IsOpen());
}

TEST_F(ShopTest, WithoutADeliveryBoxNothingIsSoldAndNoCoinsAreTaken) {
  GiveCoins(100);
  engine::Destroy(&box->sceneObject());
  Seconds(0.2);
  Open(GoodsCategories::Food);
  ui->OnBuyButtonClicked(0);
  // Index 3 is the good sold for a video. With the arrow video below, it covers deliveries that
  // cost no coins.
  ui->OnBuyButtonClicked(3);
  ui->OnCategoryButtonClicked(static_cast<int>(GoodsCategories::Currency));
  ui->OnRVArrowsClicked();
  Seconds(1.5);
  EXPECT_EQ(Coins(), 100);
  // The videos are refused before they are shown, so nobody watches one for a reward that has
  // nowhere to go.
  EXPECT_EQ(AdsSystem::Instance()->ShownRewardedCount(), 0);
  EXPECT_FALSE(InfoShown());
}

TEST_F(ShopTest, TheHudsShopButtonHidesWhileTheShopTheInventoryOrTheTutorialIsUp) {
  // No time is stepped in this test: each call has to update the button before it returns.
  GameUI* hud = PlayerManager::Instance()->GameUI();
  ASSERT_TRUE(hud->IsShopButtonShown());
  ui->TryToShow();
  EXPECT_FALSE(hud->IsShopButtonShown());
  ui->TryToHide();
  EXPECT_TRUE(hud->IsShopButtonShown());
  PlayerManager::Instance()->TryOpenInventory();
  EXPECT_FALSE(hud->IsShopButtonShown());
  PlayerManager::Instance()->TryCloseInventory();
  EXPECT_TRUE(hud->IsShopButtonShown());
  hud->OnStartTutorial();
  EXPECT_FALSE(hud->IsShopButtonShown());
  hud->OnFinishTutorial();
  EXPECT_TRUE(hud->IsShopButtonShown());
}

TEST_F(ShopTest, TheNotEnoughCoinsOfferLeadsToTheCoinsTab) {
  Open(GoodsCategories::WeaponsAndTools);
  // No coins have been given, so the balance cannot cover this good.
  ui->OnBuyButtonClicked(3);
  ASSERT_TRUE(OfferShown());
  ui->GetComponent<NotEnoughCoinsOfferUI>()->OnBuyOfferClick();
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(ui->ShownCategory(), static_cast<int>(GoodsCategories::Currency));
  // Taking the offer closes the dialog but leaves the shop open, on its coins tab.
  EXPECT_TRUE(ui->IsShopOpen());
}

}  // namespace
