#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Slot;

// The story note shown over the inventory when a quest note is tapped: its
// header, its text and its picture on a dark background. The close button
// hides it again; showing it while it is up does nothing.
class InventoryNoteView : public engine::Component {
 public:
  static constexpr float BackgroundAlpha = 0.8f;
  static constexpr float AnimationTime = 0.2f;

  // Shows the note of a quest item; nothing for an empty slot, an item that
  // is no quest item, or while a note is shown.
  void TryToShowNote(const Slot& slot);
  void HidePanel();
  void CloseButtonClick() { HidePanel(); }
  bool IsOpen() const { return isOpen_; }

  // The close button's label in the current language.
  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CloseButtonClick", &InventoryNoteView::CloseButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::SceneObject> noteWindow_;
  engine::Ref<engine::Text> header_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> closeButtonText_;
  engine::Ref<engine::Image> icon_;
  engine::RoutineHandle fade_;
  engine::RoutineHandle switchOff_;
  bool isOpen_ = false;
};
