/*
 * Fills the note window from a quest item's text codes and sprite and drives the dark background
 * behind it. isOpen_ pairs TryToShowNote with HidePanel, so each acts only when the other has run
 * last. The window itself goes on and off at once; only the background has routines that outlive a
 * close.
 */
#include "inventory/ui/InventoryNoteView.h"

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/QuestItem.h"
#include "inventory/slots/Slot.h"

namespace {

// The background is switched off a little after its fade has ended.
constexpr float kSwitchOffDelay = 0.22f;

}  // namespace

void InventoryNoteView::Start() {
  if (engine::Text* text = closeButtonText_.Get()) text->SetText(Localize(LocalizationIDs::Sleep_CancelSleep));
}

void InventoryNoteView::TryToShowNote(const Slot& slot) {
  if (isOpen_ || slot.IsEmpty()) return;
  const auto* note = dynamic_cast<const QuestItem*>(slot.GetItem());
  if (note == nullptr) return;
  // Set only after the item's type has been checked, so a refused item leaves the view free for
  // the next note.
  isOpen_ = true;
  // A note reopened within 0.22 s of a close would otherwise have its new background faded and
  // disabled by the routines of that close.
  StopRoutine(fade_);
  StopRoutine(switchOff_);
  if (engine::Image* background = background_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = BackgroundAlpha;
    background->SetColor(black);
    background->SetEnabled(true);
  }
  const engine::Localization& texts = engine::Localization::Shared();
  if (engine::Text* header = header_.Get()) header->SetText(texts.Get(note->LocalHeaderCode));
  if (engine::Text* description = description_.Get()) description->SetText(texts.Get(note->LocalDescCode));
  if (engine::Image* icon = icon_.Get()) icon->SetSprite(note->ItemIcon);
  if (engine::SceneObject* window = noteWindow_.Get()) window->SetActive(true);
}

void InventoryNoteView::HidePanel() {
  if (!isOpen_) return;
  isOpen_ = false;
  if (engine::SceneObject* window = noteWindow_.Get()) window->SetActive(false);
  if (background_) {
    StopRoutine(fade_);
    StopRoutine(switchOff_);
    // Both routines start together: the fade takes 0.2 s and the switch-off waits 0.22 s, so the
    // image is not cut off while still visible.
    fade_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(background_, 0.0f, AnimationTime));
    switchOff_ = StartRoutine(ZeltLibrary::DeactivateImage(background_, kSwitchOffDelay));
  }
}

void InventoryNoteView::Fields(engine::FieldVisitor& v) {
  v.Field("_background", background_);
  v.Field("_noteWindow", noteWindow_);
  v.Field("_header", header_);
  v.Field("_description", description_);
  v.Field("_closeButtonText", closeButtonText_);
  v.Field("_icon", icon_);
}
