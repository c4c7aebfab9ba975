#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class GoodDataObject;

// One good's panel in the shop window: its name, picture and description,
// a cell per item (child 1 the item's picture, child 2 its count), the price
// and the buy button (the coin price, or the video mark for a good given for
// a video). Tapping an item cell pops a bubble over it with the item's name,
// description and count for 1.9 s; another tap meanwhile does nothing.
//
// A panel the open tab has no good for is empty and inert: no picture, no
// cells, no buy button, and its taps do nothing.
class GoodPanelUI : public engine::Component {
 public:
  // The panels' one-after-another appearance and the bubble's timing.
  static constexpr float AppearTime = 0.2f;
  static constexpr float AppearStagger = 0.05f;
  static constexpr float InfoGrowTime = 0.3f;
  static constexpr float InfoShrinkDelay = 1.5f;
  static constexpr float InfoHideTime = 1.9f;
  static constexpr float CellPopTime = 0.2f;

  void SetData(const GoodDataObject* data, int orderNum);
  void Hide();
  void OnItemClick(int itemNum);
  void OnBuyButtonClick();

  const GoodDataObject* Data() const { return data_.Get(); }
  const std::vector<engine::Ref<engine::SceneObject>>& Items() const { return goodList_; }
  engine::Button* BuyButton() const { return buyButton_.Get(); }
  bool IsItemInfoPanelShowed() const { return isItemInfoPanelShowed_; }
  // The price as the panel shows it ("" for a good given for a video).
  std::string PriceText() const;
  std::string NameText() const;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnItemClick", &GoodPanelUI::OnItemClick);
    calls.Add("OnBuyButtonClick", &GoodPanelUI::OnBuyButtonClick);
    calls.Add("AllowItemInfo", &GoodPanelUI::AllowItemInfo);
  }

 private:
  void Initialize();
  void AllowItemInfo();

  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> desctiption_;
  engine::Ref<engine::Image> icon_;
  std::vector<engine::Ref<engine::SceneObject>> goodList_;
  engine::Ref<engine::Text> gameMoneyPrice_;
  engine::Ref<engine::Text> adsPrice_;
  engine::Ref<engine::SceneObject> adsIcon_;
  engine::Ref<engine::Button> buyButton_;
  engine::Ref<engine::SceneObject> itemInfoPanel_;
  engine::Ref<engine::Image> itemInfoIcon_;
  engine::Ref<engine::Text> itemInfoHeader_;
  engine::Ref<engine::Text> itemInfoCountText_;
  engine::Ref<engine::Text> itemInfoDescription_;
  engine::Ref<engine::Text> itemInfoCount_;
  engine::Ref<GoodDataObject> data_;
  engine::RoutineHandle appearance_;
  bool isItemInfoPanelShowed_ = false;
};
