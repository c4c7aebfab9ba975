/*
 * Fills a pooled copy with an icon and a signed count, then runs the MainMessage cycle on it. The
 * icon and count have their own fade, booked beside the base class's fade of text and panel.
 * OnEnable clears what an earlier use left.
 */
#include "core/ui/ExchangeResourceMessage.h"

#include <string>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ExchangeResourceMessage::OnEnable() {
  if (!startStateTaken_) return;  // a new copy
  // Calls booked in the last use, such as HideItemInfo, could otherwise fire during the new one.
  CancelCalls();
  RestoreStartState();
}

void ExchangeResourceMessage::TryToShowMessage(std::shared_ptr<engine::Sprite> icon, int count) {
  if (engine::Image* image = itemIcon_.Get()) {
    image->SetSprite(std::move(icon));
    // Brings back the alpha that the last fade took to zero.
    image->SetColor(engine::Color::White());
  }
  if (engine::Text* text = itemCount_.Get()) {
    // to_string already writes the minus sign, so only the other branch adds one; zero shows as
    // "+0" in the positive colour.
    if (count < 0) {
      text->SetText(std::to_string(count));
      text->SetColor(negativeColor_);
    } else {
      text->SetText("+" + std::to_string(count));
      text->SetColor(positiveColor_);
    }
  }
  readyToShow_ = false;
  // Comes after the icon and count are set, because ShowMessage announces ShownText(), which reads
  // both.
  ShowMessage();
  if (engine::ObjectPool* pool = engine::ObjectPool::Find()) {
    pool->Despawn(sceneObject(), ReturnToPoolTime);
  }
  CallLater("HideItemInfo", showTime_);
}

void ExchangeResourceMessage::HideItemInfo() {
  StartRoutine(ZeltLibrary::ImageAlphaToZero(itemIcon_, hideTime_, 0.0f));
  StartRoutine(ZeltLibrary::TextAlphaToZero(itemCount_, hideTime_, 0.0f));
}

std::string ExchangeResourceMessage::ShownText() const {
  std::string shown;
  if (const engine::Text* text = itemCount_.Get()) shown = text->GetText();
  if (const engine::Image* image = itemIcon_.Get(); image != nullptr && image->GetSprite() &&
                                                     !image->GetSprite()->name.empty()) {
    shown += " " + image->GetSprite()->name;
  }
  return shown;
}

void ExchangeResourceMessage::Fields(engine::FieldVisitor& v) {
  MainMessage::Fields(v);
  v.Field("_itemIcon", itemIcon_);
  v.Field("_itemCount", itemCount_);
  v.Field("_positiveColor", positiveColor_);
  v.Field("_negativeColor", negativeColor_);
}
