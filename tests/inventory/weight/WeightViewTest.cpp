/*
 * Checks how a weight bar shows the handler it is attached to. Each test builds a small scene
 * object with a filler and a text, attaches handlers to its view and changes their weights, then
 * reads back the text, fill and colour. A view shows one handler at a time: attaching another
 * moves it over, and changes of the earlier one no longer reach it. Static events carry the
 * overload announcements, which only the inventory's view makes.
 */
#include "inventory/weight/WeightView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/weight/WeightHandler.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// A weight bar as the HUD has one: a filler and a text, with its colours.
class WeightViewTest : public uitest::UiTest {
 protected:
  WeightView* MakeView(bool inventory) {
    // The fields refer to components by their lower-case ids, while the helpers below find the
    // children by their capitalised names, so both have to stay in step. The flag is spliced in as
    // a bare JSON boolean.
    engine::SceneObject* root = world.Build(R"({"name": "Weight", "ui": {}, "components": [
      {"type": "WeightView", "fields": {"_isInventoryView": )" +
                                            std::string(inventory ? "true" : "false") + R"(,
        "_barFiller": "fill", "_weightTextValue": "text",
        "_normalColor": "#0000FF", "_almostFullColor": "#FFFF00", "_fullColor": "#FF0000"}}],
      "children": [
        {"name": "Fill", "ui": {}, "components": [{"type": "Image", "id": "fill", "fields": {"type": "Filled"}}]},
        {"name": "Text", "ui": {}, "components": [{"type": "Text", "id": "text"}]}]})");
    // A fatal ASSERT cannot be used in a function that returns a value, hence the non-fatal check
    // and the null return.
    EXPECT_NE(root, nullptr);
    return root != nullptr ? root->GetComponent<WeightView>() : nullptr;
  }
  static engine::Image* Fill(WeightView* view) {
    return view->sceneObject().FindChild("Fill")->GetComponent<engine::Image>();
  }
  static std::string Text(WeightView* view) {
    return view->sceneObject().FindChild("Text")->GetComponent<engine::Text>()->GetText();
  }

  // Counts the overload announcements.
  struct Announcements {
    Announcements() {
      WeightView::OnOverheadWeight.Listen(this, [this] { ++overhead; });
      WeightView::OnNormalWeight.Listen(this, [this] { ++normal; });
    }
    ~Announcements() {
      WeightView::OnOverheadWeight.RemoveAll(this);
      WeightView::OnNormalWeight.RemoveAll(this);
    }
    int overhead = 0;
    int normal = 0;
  };
};

TEST_F(WeightViewTest, TheInventorysBarTakesItsColourAndAnnouncesTheLoadAtEachChange) {
  struct Case {
    float weight;  // of 40 kg
    const char* text;
    engine::Color color;
    bool overhead;
  };
  const Case cases[] = {
      {0.0f, "0.0/40.0 kg", engine::Color(0, 0, 1, 1), false},
      {36.0f, "36.0/40.0 kg", engine::Color(0, 0, 1, 1), false},  // exactly 0.9: normal
      {36.4f, "36.4/40.0 kg", engine::Color(1, 1, 0, 1), true},   // 0.91: almost full
      {40.0f, "40.0/40.0 kg", engine::Color(1, 0, 0, 1), true},   // 1.0: full
      {48.0f, "48.0/40.0 kg", engine::Color(1, 0, 0, 1), true},
  };
  WeightView* view = MakeView(true);
  // Attached before the first counter exists, so what this first showing announces is not counted
  // in any case.
  WeightHandler handler(view, 40.0f);
  for (const Case& c : cases) {
    // A new counter for each case. Going from 0 to 36 kg stays normal and still announces it once
    // more, so the announcement follows each change and not just a crossing of the limit.
    Announcements said;
    handler.UpdateWeight(c.weight);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Text(view), c.text);
    // The fill stops at 1 while the text goes on: 48 of 40 is a load of 1.2, shown as a full bar.
    EXPECT_FLOAT_EQ(Fill(view)->FillAmount(), std::min(c.weight / 40.0f, 1.0f));
    EXPECT_EQ(Fill(view)->GetColor(), c.color);
    EXPECT_EQ(said.overhead, c.overhead ? 1 : 0);
    EXPECT_EQ(said.normal, c.overhead ? 0 : 1);
  }
}

TEST_F(WeightViewTest, AnotherViewShowsTheWeightButNeitherColoursNorAnnounces) {
  WeightView* view = MakeView(false);
  WeightHandler box(view, 20.0f);
  const engine::Color authored = Fill(view)->GetColor();
  Announcements said;
  // 19.5 of 20 is 0.975, which on the inventory's bar would change the colour and announce an
  // overload.
  box.UpdateWeight(19.5f);
  EXPECT_EQ(Text(view), "19.5/20.0 kg");
  EXPECT_EQ(Fill(view)->GetColor(), authored);
  EXPECT_EQ(said.overhead + said.normal, 0);
}

TEST_F(WeightViewTest, AShopCollectionEmptiesTheBarAndItsChangesAreNotShown) {
  WeightView* view = MakeView(false);
  WeightHandler box(view, 20.0f);
  box.UpdateWeight(5.0f);
  WeightHandler shop(10.0f);
  shop.SetWeightView(view, false);
  EXPECT_EQ(Text(view), "");
  EXPECT_FLOAT_EQ(Fill(view)->FillAmount(), 0.0f);
  // The box lost the view to the shop, so this is not shown, but the box still keeps the 6.0 that
  // appears when it takes the view back.
  box.UpdateWeight(6.0f);
  shop.UpdateWeight(3.0f);
  EXPECT_EQ(Text(view), "");
  // Shown again for a collection of the world.
  box.SetWeightView(view, true);
  EXPECT_EQ(Text(view), "6.0/20.0 kg");
}

TEST_F(WeightViewTest, AViewFollowsOnlyItsLastHandlerAndOutlivesTheOnesItShowed) {
  WeightView* view = MakeView(true);
  auto first = std::make_unique<WeightHandler>(view, 40.0f);
  // The inventory replaces its handler when a save is loaded: the new one
  // takes the view before the old one goes.
  auto second = std::make_unique<WeightHandler>(view, 30.0f);
  EXPECT_EQ(Text(view), "0.0/30.0 kg");  // shown at once
  first->UpdateWeight(20.0f);
  EXPECT_EQ(Text(view), "0.0/30.0 kg");
  // The old handler no longer holds the view, so its end must not detach the new one; the next
  // update through the second handler proves that the link survived.
  first.reset();
  second->UpdateWeight(3.0f);
  EXPECT_EQ(Text(view), "3.0/30.0 kg");
  EXPECT_EQ(view->Handler(), second.get());
  // A handler going first leaves the view inactive and pointing nowhere.
  second.reset();
  EXPECT_EQ(view->Handler(), nullptr);
  EXPECT_FALSE(view->IsActiveView());
  view->ClearEvents();  // nothing left to unsubscribe from
}

}  // namespace
