/*
 * Flips the whole object that carries the version view, passing null to Flip when no view is set.
 */
#include "progression/ui/HideGameVersion.h"

#include "engine/data/FieldCodec.h"
#include "progression/ui/GameVersionView.h"

void HideGameVersion::ChangeVisibilityVersion() {
  GameVersionView* view = hideVersion_.Get();
  Flip(view != nullptr ? &view->sceneObject() : nullptr, versionHiden_);
}

void HideGameVersion::Fields(engine::FieldVisitor& v) {
  v.Field("_hideVersion", hideVersion_);
  KeyField(v);
}
