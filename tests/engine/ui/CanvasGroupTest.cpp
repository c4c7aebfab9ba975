/*
 * Nests two canvas groups above an icon and checks how alpha and interaction combine on the way up
 * from the icon to the root.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, GroupsCombineUpToOneThatIgnoresItsParents) {
  SceneObject* window = testsupport::MakeWidget("window", canvas, {0, 0, 100, 100}, false);
  SceneObject* panel = testsupport::MakeWidget("panel", window, {0, 0, 100, 100}, false);
  auto* icon = testsupport::MakeWidget("icon", panel, {0, 0, 10, 10})->GetComponent<Image>();
  auto* outer = window->AddComponent<CanvasGroup>();
  auto* inner = panel->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  icon->SetAlpha(0.8f);
  // The icon's own alpha is multiplied by that of both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(icon->EffectiveAlpha(), 0.2f);
  outer->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(icon->sceneObject()));
  // The walk now ends at `inner`, which still counts itself: 0.8 * 0.5 = 0.4, and the
  // non-interactable `outer` is not reached.
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(icon->sceneObject()));
  EXPECT_FLOAT_EQ(icon->EffectiveAlpha(), 0.4f);
  inner->SetEnabled(false);  // a disabled group does nothing, nor stops the walk
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(icon->sceneObject()));
  // Alpha is clamped to at most 1.
  outer->SetAlpha(7.0f);
  EXPECT_EQ(outer->Alpha(), 1.0f);
}

}  // namespace
}  // namespace engine
