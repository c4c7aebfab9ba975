/*
 * Puts an event trigger on a slot inside a scrolling list and drags it, recording the kinds of
 * event its listeners get and their order. The trigger is nearer to the pointer than the list's
 * `ScrollRect`, so it is the one that receives the drag.
 */
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class EventTriggerTest : public UiFixture {};

TEST_F(EventTriggerTest, HandsEveryKindToItsListenersAndKeepsDragsForItself) {
  SceneObject* list = testsupport::MakeWidget("list", canvas, {0, 0, 400, 400});
  auto* scroll = list->AddComponent<ScrollRect>();
  SceneObject* content = testsupport::MakeWidget("content", list, {0, 0, 400, 800});
  scroll->SetContent(&RectOf(content));
  SceneObject* slot = testsupport::MakeWidget("slot", content, {0, 0, 100, 100});
  auto* trigger = slot->AddComponent<EventTrigger>();
  std::vector<std::string> got;
  const std::pair<EventTriggerType, const char*> kinds[] = {
      {EventTriggerType::PointerDown, "down"},  {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::Drag, "drag"},         {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::Drop, "drop"},         {EventTriggerType::EndDrag, "end"},
      {EventTriggerType::PointerClick, "click"}};
  for (const auto& [type, name] : kinds) {
    // Each listener copies its own name, because a structured binding cannot be captured directly
    // before C++20.
    trigger->On(type).Listen(trigger, [&got, n = name](PointerEventData&) { got.push_back(n); });
  }
  const Vec2 before = RectOf(content).AnchoredPosition();
  // A 40 px move within the 100 x 100 slot: press, one move and release take three frames, and the
  // slot is both source and drop target.
  in.Drag(0, Vec2(50, 50), Vec2(50, 90), 1);
  Frames(3);
  // Released over itself: the click follows, with `dragging` telling it was a drag.
  EXPECT_EQ(got, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "drop", "end"}));
  EXPECT_EQ(RectOf(content).AnchoredPosition(), before);  // the list did not scroll
}

}  // namespace
}  // namespace engine
