#pragma once

#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"
#include "progression/ui/VisibilityToggle.h"

class GameVersionView;

// The button that hides and shows the version text (`_hideVersion`): the
// first press hides it, the second shows it again.
class HideGameVersion : public VisibilityToggle {
 public:
  void ChangeVisibilityVersion();
  bool IsVersionHidden() const { return versionHiden_; }
  GameVersionView* Version() const { return hideVersion_.Get(); }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ChangeVisibilityVersion", &HideGameVersion::ChangeVisibilityVersion);
  }

 protected:
  void Press() override { ChangeVisibilityVersion(); }

 private:
  engine::Ref<GameVersionView> hideVersion_;
  bool versionHiden_ = false;
};
