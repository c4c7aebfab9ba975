#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ui/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteAsset.h"
#include "engine/runtime/NamedCalls.h"
#include "player/controls/PCInputHelper.h"
#include "progression/shop/Shop.h"

namespace engine {
class Button;
class FieldContext;
class Image;
class Text;
}  // namespace engine

class GoodDataObject;
class GoodPanelUI;

// Which picture a video reward's flying icon shows (an index into the
// window's resource icons).
enum class ResourceAnimationType { Money = 0, Bullet = 1, Arrow = 2 };
ENGINE_ENUM_NAMES(ResourceAnimationType, Money, Bullet, Arrow)

// The shop's window (over the HUD, laid out for 1920 x 1080): the tabs, a
// fixed row of good panels, the coin counter, the videos for coins, arrows
// and bullets (the Currency tab's page) and the delivery box's button. It
// reports the player's clicks to the Shop through its instance events,
// announces its opening and closing to the whole game and flies the icons of
// what was bought to the box's button (and a video's coins to the counter).
//
// Keys (authored by name): the shop key opens it while the HUD's shop button
// is shown and the game is not paused, and closes it; the close key closes
// the dialog that is up, else the window; the tab keys pick the tabs in
// order. Opening or closing twice does nothing.
class ShopUI : public Window, public IEventable, public IPausable {
 public:
  static inline engine::Event<> OnOpenShop;
  static inline engine::Event<> OnCloseShop;
  static inline engine::Event<> OnOpenShopContainer;

  engine::Event<int> OnCategoryButtonClick;
  engine::Event<int> OnBuyButtonClick;
  engine::Event<engine::Transform*> OnRVMoneyClick;
  engine::Event<engine::Transform*> OnRVArrowsClick;
  engine::Event<engine::Transform*> OnRVBulletsClick;

  // Flights: how long an icon flies, how long before it is put away, each
  // next icon's delay and the spin (degrees a second).
  static constexpr float FlyTime = 0.7f;
  static constexpr float FlyHideTime = 0.8f;
  static constexpr float FlyStagger = 0.1f;
  static constexpr float FlySpin = 360.0f;
  static constexpr float ButtonPopTime = 0.2f;
  static constexpr float PanelPopTime = 0.3f;

  void Init(const PCInputHelper& input) { input_ = input; }
  void TryToShow();
  void TryToHide();
  bool IsShopOpen() const { return isShopOpen_; }

  void UpdateGoodsList(const Shop::GoodsList& list);
  void UpdateMoneyCount(int count);
  void HideRVMoneyButton();
  void UpdateRVMoneyInfo();
  void AnimateResourcePlacementToInventory(int number, const GoodDataObject& good);
  void AnimateGettingResource(engine::Transform* fromPoint, ResourceAnimationType type);

  // Click handlers (bound in data).
  void OnCategoryButtonClicked(int n);
  void OnBuyButtonClicked(int n);
  void OnShopContainerButtonClicked();
  void OnRVMoneyClicked();
  void OnRVArrowsClicked();
  void OnRVBulletsClicked();

  // What the window shows (for the state file and tests).
  const std::vector<engine::Ref<GoodPanelUI>>& GoodPanels() const { return goodPanels_; }
  int ShownCategory() const { return shownCategory_; }
  std::string MoneyText() const;
  engine::Button* RVMoneyButton() const { return extraMoneyRVButton_.Get(); }
  engine::Button* RVArrowsButton() const { return extraArrowsRVButton_.Get(); }
  engine::Button* RVBulletsButton() const { return extraBulletsButton_.Get(); }
  engine::Button* ContainerButton() const { return shopContainerButton_.Get(); }
  // Icons in flight now.
  int FlyingIconCount() const;

  void Start() override;
  void Update() override;
  void SetEvents() override;
  void ClearEvents() override;
  void Pause() override { isPaused_ = true; }
  void Resume() override { isPaused_ = false; }
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnCategoryButtonClicked", &ShopUI::OnCategoryButtonClicked);
    calls.Add("OnBuyButtonClicked", &ShopUI::OnBuyButtonClicked);
    calls.Add("OnShopContainerButtonClicked", &ShopUI::OnShopContainerButtonClicked);
    calls.Add("OnRVMoneyClicked", &ShopUI::OnRVMoneyClicked);
    calls.Add("OnRVArrowsClicked", &ShopUI::OnRVArrowsClicked);
    calls.Add("OnRVBulletsClicked", &ShopUI::OnRVBulletsClicked);
    calls.Add("TryToHide", &ShopUI::TryToHide);
  }
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // A flying icon from `from` (world position) to `to` with `sprite`.
  void Fly(engine::Vec3 from, engine::Vec3 to, const std::shared_ptr<engine::Sprite>& sprite, float delay);
  engine::SceneObject* FreeFlyingIcon();
  void ShowRVButtons();
  void SetTexts();
  void ClickFeedback();
  // Closes the dialog that is up; false when none was.
  bool HideDialog();
  static bool AnyDown(const std::vector<engine::Key>& keys);

  std::vector<engine::Ref<engine::Button>> categoryButtons_;
  std::vector<engine::Ref<GoodPanelUI>> goodPanels_;
  engine::Ref<engine::Button> extraMoneyRVButton_;
  engine::Ref<engine::Button> extraArrowsRVButton_;
  engine::Ref<engine::Button> extraBulletsButton_;
  engine::Ref<engine::Button> shopContainerButton_;
  engine::Ref<engine::SceneObject> flyingIconTemplate_;
  std::vector<std::shared_ptr<engine::Sprite>> resourceIcons_;
  engine::Ref<engine::Text> moneyText_;
  engine::Ref<engine::Text> rvMoneyText_;
  engine::Ref<engine::Text> rvArrowsText_;
  engine::Ref<engine::Text> rvBulletsText_;
  engine::Ref<engine::Text> shopHeaderText_;
  engine::Ref<engine::Text> resourcesFilterButtonText_;
  engine::Ref<engine::Text> weaponsToolsFilterButtonText_;
  engine::Ref<engine::Text> clothesFilterButtonText_;
  engine::Ref<engine::Text> foodFilterButtonText_;
  engine::Ref<engine::Text> currencyFilterButtonText_;
  engine::Ref<engine::Text> pickupText_;
  // The tabs' colours: the one shown and the others.
  engine::Color chosenTabColor_ = engine::Color::White();
  engine::Color tabColor_ = engine::Color::White();
  // The Currency tab's page (the three videos), shown only on that tab.
  engine::Ref<engine::SceneObject> currencyPage_;
  std::vector<std::string> shopKeyNames_;
  std::vector<std::string> closeKeyNames_;
  std::vector<std::string> tabKeyNames_;
  std::vector<engine::Key> shopKeys_;
  std::vector<engine::Key> closeKeys_;
  std::vector<engine::Key> tabKeys_;
  std::vector<engine::Ref<engine::SceneObject>> flyingIcons_;
  PCInputHelper input_;
  int shownCategory_ = -1;
  bool isShopOpen_ = false;
  bool isPaused_ = false;
  bool moneySubscribed_ = false;
};
