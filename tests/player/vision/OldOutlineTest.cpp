// The earlier highlight: the "_Outline" float of every renderer's property block, and the look
// effects told of the look's start and end.
#include "player/vision/OldOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "player/vision/IContainsLookEffect.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// Records the calls in order, so one comparison shows both how often and in which sequence the
// effect was told.
class LookEffect : public engine::Component, public IContainsLookEffect {
 public:
  void OnStartLook() override { calls.push_back("start"); }
  void OnFinishLook() override { calls.push_back("finish"); }
  std::vector<std::string> calls;
};

// The crate and its child lid each carry a renderer, so the test shows that the outline reaches
// down the hierarchy.
TEST(OldOutline, SetsTheOutlineFloatOfEveryRendererAndBackAndTellsTheLookEffectsOnce) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  engine::SceneObject* crate = world.Build(R"({"name": "Crate", "components": [
      {"type": "MeshFilter", "fields": {"mesh": "Blood Drop Sphere"}}, {"type": "MeshRenderer"},
      {"type": "OldOutline"}],
    "children": [{"name": "Lid", "components": [
      {"type": "MeshFilter", "fields": {"mesh": "Blood Drop Sphere"}}, {"type": "MeshRenderer"}]}]})");
  ASSERT_NE(crate, nullptr);
  auto* outline = crate->GetComponent<OldOutline>();
  auto* effect = crate->AddComponent<LookEffect>();
  // The effect is added to the object after the outline was built, so it is registered by hand.
  outline->AddEffect(effect);
  const std::vector<engine::Renderer*> renderers = crate->GetComponentsInChildren<engine::Renderer>();
  ASSERT_EQ(renderers.size(), 2u);
  // Reads the property blocks afresh on each call, in the order the renderers were found.
  auto widths = [&] {
    std::vector<float> out;
    for (const engine::Renderer* r : renderers) out.push_back(r->PropertyBlock().GetFloat("_Outline"));
    return out;
  };

  // Each switch is thrown twice. The repeats must leave the widths alone and send no second
  // "start" or "finish", which the exact list at the end would reveal.
  outline->EnableOutline();
  outline->EnableOutline();
  EXPECT_EQ(widths(), (std::vector<float>{0.25f, 0.25f}));
  outline->DisableOutline();
  outline->DisableOutline();
  EXPECT_EQ(widths(), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(effect->calls, (std::vector<std::string>{"start", "finish"}));
}

}  // namespace
