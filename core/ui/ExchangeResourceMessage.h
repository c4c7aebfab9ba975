#pragma once

#include <memory>

#include "core/ui/MainMessage.h"
#include "engine/render/SpriteAsset.h"

// One signed-count pop-up of the resource queue: the item's icon and "+3" in
// the gain colour, or "-3" in the loss colour. It comes from the object pool
// and goes back to it 2 s after it was shown.
class ExchangeResourceMessage : public MainMessage {
 public:
  // How long a shown pop-up stays out of the pool.
  static constexpr float ReturnToPoolTime = 2.0f;

  void TryToShowMessage(std::shared_ptr<engine::Sprite> icon, int count);
  // Fades the icon and the count out.
  void HideItemInfo();

  engine::Image* ItemIcon() const { return itemIcon_.Get(); }
  engine::Text* ItemCount() const { return itemCount_.Get(); }

  // A copy taken from the pool again starts as it first was, whatever its
  // last use left behind.
  void OnEnable() override;
  // The count, and the icon's name when it has one ("+3 Wood").
  std::string ShownText() const override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    MainMessage::DeclareCalls(calls);
    calls.Add("HideItemInfo", &ExchangeResourceMessage::HideItemInfo);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> itemCount_;
  engine::Color positiveColor_ = engine::Color::White();
  engine::Color negativeColor_ = engine::Color::Red();
};
