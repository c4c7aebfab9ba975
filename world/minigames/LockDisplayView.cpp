/*
 * Shows the typed digits padded with stars and tints the display's image. Awake keeps the image's
 * own colour, which RenderDefault later restores, so it must run before the first tint.
 */
#include "world/minigames/LockDisplayView.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LockDisplayView::Fields(engine::FieldVisitor& v) {
  v.Field("_image", image_);
  v.Field("_errorColor", errorColor_);
  v.Field("_correctColor", correctColor_);
  v.Field("_displayText", displayText_);
}

void LockDisplayView::Awake() {
  if (const engine::Image* image = image_.Get()) defaultColor_ = image->GetColor();
}

void LockDisplayView::Initialize(int length) { UpdatePasswordText("", length); }

void LockDisplayView::UpdatePasswordText(const std::string& input, int passwordLength) {
  std::string shown = input;
  // For length 4 and input "12" this gives 2, shown as "12**". The size is cast to int so that
  // longer input gives a negative number, which max turns into no stars.
  const int missing = std::max(0, passwordLength - static_cast<int>(input.size()));
  for (int i = 0; i < missing; ++i) shown += Star;
  if (engine::Text* text = displayText_.Get()) text->SetText(std::move(shown));
}

void LockDisplayView::ChangeColor(const engine::Color& color) {
  if (engine::Image* image = image_.Get()) image->SetColor(color);
}

const std::string& LockDisplayView::Shown() const {
  // The result is a reference, so the empty fallback has to outlive the call.
  static const std::string kNone;
  const engine::Text* text = displayText_.Get();
  return text != nullptr ? text->GetText() : kNone;
}
