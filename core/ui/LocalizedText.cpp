/*
 * Writes the localised text once, at Start; with an empty key or no Text to be found, nothing is
 * written.
 */
#include "core/ui/LocalizedText.h"

#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

void LocalizedText::Fields(engine::FieldVisitor& v) {
  v.Field("_text", text_);
  v.Field("_key", key_);
}

void LocalizedText::Start() {
  if (!text_) text_ = GetComponent<engine::Text>();
  if (engine::Text* text = text_.Get(); text != nullptr && !key_.empty()) {
    text->SetText(engine::Localization::Shared().Get(key_));
  }
}
