/*
 * Drives the bar through three optional references, so a missing canvas, image or text is skipped
 * without stopping the rest. Showing and hiding only switch the canvas; the object itself stays as
 * it was, and Init fills in the content without showing it.
 */
#include "world/breaking/BreakableView.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// ObjectName returns a reference, so the empty result needs storage that outlives the call.
const std::string kNoName;
}

void BreakableView::Fields(engine::FieldVisitor& v) {
  v.Field("_canvas", canvas_);
  v.Field("_healthFiller", healthFiller_);
  v.Field("_objectName", objectName_);
}

void BreakableView::Awake() { Hide(); }

void BreakableView::Init(const std::string& name, float health) {
  if (engine::Text* text = objectName_.Get()) text->SetText(name);
  if (engine::Image* filler = healthFiller_.Get()) filler->SetFillAmount(health);
}

void BreakableView::Show() {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(true);
}

void BreakableView::Hide() {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
}

void BreakableView::UpdateView(float health) {
  if (engine::Image* filler = healthFiller_.Get()) filler->SetFillAmount(health);
  // The fill above is set in any case; a bar whose object is inactive takes the new value but
  // starts no pop.
  if (sceneObject().ActiveInHierarchy()) StartRoutine(ZeltLibrary::PopScale(&transform(), PopTime, true));
}

bool BreakableView::IsShown() const {
  const engine::Canvas* canvas = canvas_.Get();
  return canvas != nullptr && canvas->Enabled();
}

float BreakableView::Fill() const {
  const engine::Image* filler = healthFiller_.Get();
  return filler != nullptr ? filler->FillAmount() : 0.0f;
}

const std::string& BreakableView::ObjectName() const {
  const engine::Text* text = objectName_.Get();
  return text != nullptr ? text->GetText() : kNoName;
}
