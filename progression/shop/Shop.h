#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/slots/Slot.h"
#include "progression/ads/RewardedPlacementTypes.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class SceneObject;
class Transform;
}  // namespace engine

class GoodDataObject;
class Item;
class ShopUI;
class NotEnoughCoinsOfferUI;
class BuyInformationUI;
class ShopContainerHandler;

// The shop's tabs, in order: a tab's index is its position in the shop's
// list of goods lists and the category of that list.
enum class GoodsCategories { Resources = 0, WeaponsAndTools = 1, Clothes = 2, Food = 3, Currency = 4 };
ENGINE_ENUM_NAMES(GoodsCategories, Resources, WeaponsAndTools, Clothes, Food, Currency)

// The shop's trade (on the shop window's object, beside the window and its
// two dialogs): goods bought for coins or a rewarded video, and coins,
// arrows and bullets given for videos. Nothing bought goes into the
// backpack: every item is delivered into the delivery box (the scene's
// ShopContainerHandler), which the player empties like any container.
//
// A good is delivered only once its price is paid: the coins taken off the
// balance (the balance answers whether it took them; it refuses too few
// coins and a change within its pause after the last one) or its video
// watched to the end. A delivery is written at once, the balance and the
// box in one save; a video's coins, arrows or bullets are written at once
// with a full save of the game. A watched coin video's coins are never lost
// to the balance's pause between additions: they wait until the balance
// takes additions again (one video's coins at a time) and are saved then,
// or are paid and saved at once when the scene closes before that.
// Indices of goods and tabs from the screen that name nothing are ignored.
class Shop : public engine::Component, public IEventable {
 public:
  // One tab's goods.
  struct GoodsList {
    GoodsCategories Category = GoodsCategories::Resources;
    std::vector<engine::Ref<GoodDataObject>> Goods;

    void Fields(engine::FieldVisitor& v);
  };

  // Coins a coin video gives (the balance adds them).
  static inline engine::Event<int> OnAddRVMoney;
  // A purchase's price; the balance sets `taken` to whether it took the coins,
  // so the shop can refuse the purchase when it did not.
  static inline engine::Event<int, bool&> OnRemoveMoney;
  // A good paid in coins, with the coins it cost (analytics).
  static inline engine::Event<const GoodDataObject*, int> OnBuyGoodWithGameCurrency;

  // The shop opens / closes (the window's OnOpenShop / OnCloseShop).
  void Init();
  void Close();
  // Shows tab `categoryNum`; an index outside the tabs is ignored.
  void UpdateCategory(int categoryNum);
  // Buys the open tab's good at panel `goodNum`; a panel past the tab's
  // goods is ignored.
  void BuyClick(int goodNum);
  // Delivers the current good into the box.
  void OnSuccessfulBuy();
  // The videos for coins, arrows and bullets (from the clicked button).
  void OnRVMoney(engine::Transform* clickedButton);
  void OnRVArrows(engine::Transform* clickedButton);
  void OnRVBullets(engine::Transform* clickedButton);
  void AddMoneyByRV();
  // Hands the oldest watched coin video's coins to the balance, or, within
  // its pause after the last addition, calls itself again once it is over.
  void PayRVMoney();
  // The scene closes (its subscriptions end, it is destroyed or the game
  // quits): coins still waiting for the balance's pause are paid at once,
  // without it, and the balance is stored, so none are lost with the scene.
  void PayWaitingRVMoneyAtOnce();
  void AddArrowsByRV();
  void AddBulletsByRV();
  // Closes the window and opens the delivery box beside the inventory.
  void OnOpenContainer();
  // Writes the delivery box's record.
  void SaveContainer();

  bool IsShopActive() const { return isShopActive_; }
  int CurrentListNumber() const { return currentListNumber_; }
  int CurrentBuyedPlacement() const { return currentBuyedPlacement_; }
  const GoodDataObject* CurrentBuyedGoods() const { return currentBuyedGoods_.Get(); }
  const std::vector<GoodsList>& Lists() const { return goodsList_; }
  const std::vector<Slot>& BuyedItems() const { return buyedItems_; }
  ShopContainerHandler* DeliveryBox() const { return shopContainer_.Get(); }
  // Coins the next coin video gives.
  int NextRVMoney() const;
  // Whether the delivery box's sign is up.
  bool IsContainerSignShown() const;

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { PayWaitingRVMoneyAtOnce(); }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) { calls.Add("PayRVMoney", &Shop::PayRVMoney); }

 private:
  void SetCanvases(bool on);
  void UpdateContainerSign();
  // Adds `slots` to the delivery box (none when the scene has no box).
  bool Deliver(const std::vector<Slot>& slots);
  void Deliver(const GoodDataObject& good, int placement);
  // A video's item reward: one stack into the box, saved at once.
  void AddRVItems(Item* item, int count, engine::Transform* from, int animationType);
  void SubscribeScreen();
  void UnsubscribeScreen();
  // The box, found in the scene when not found yet.
  ShopContainerHandler* Box();
  // Offers the video whose reward is an item stack for the box; refused with an error while the
  // scene has no box, so a watched video never rewards into nothing.
  void ShowItemRewardVideo(RewardedPlacementTypes placement, void (Shop::*reward)());

  engine::Ref<engine::Canvas> parentCanvas_;
  engine::Ref<engine::GraphicRaycaster> parentRaycaster_;
  engine::Ref<engine::Canvas> mainShopCanvas_;
  std::vector<GoodsList> goodsList_;
  engine::Ref<engine::SceneObject> hasItemsInContainerSign_;
  engine::Ref<engine::SceneObject> hasItemsGlow_;
  engine::Ref<Item> arrowForRV_;
  engine::Ref<Item> bulletsForRv_;
  std::vector<Slot> buyedItems_;
  // Coins of watched coin videos the balance has not taken yet, oldest first.
  std::deque<int> unpaidRVMoney_;
  engine::Ref<ShopUI> shopUI_;
  engine::Ref<NotEnoughCoinsOfferUI> notEnoughCoinsUI_;
  engine::Ref<BuyInformationUI> buyInfoUI_;
  engine::Ref<GoodDataObject> currentBuyedGoods_;
  engine::Ref<ShopContainerHandler> shopContainer_;
  engine::Ref<engine::Transform> clickedButton_;
  int currentListNumber_ = 0;
  int currentBuyedPlacement_ = 0;
  bool isShopActive_ = false;
  bool screenSubscribed_ = false;
};
