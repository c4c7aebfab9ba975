/*
 * Checks calls that are stored as data: a target component, a method name and an argument, matched
 * against the names the component's class declares. Panel logs the calls it receives, so a list
 * run by InvokeAll can be checked for order, arguments and skipped targets. The result of
 * InvokeAll says whether the owner still exists, so a caller can tell if it may go on using it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/AuthoredCall.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

struct Panel : Component {
  static void DeclareCalls(NamedCalls& calls) {
    calls.Add("Close", &Panel::Close);
    calls.Add("Show", &Panel::Show);
    calls.Add("Tab", &Panel::Tab);
    calls.Add("Zoom", &Panel::Zoom);
    calls.Add("Title", &Panel::Title);
    calls.Add("DestroyOwner", &Panel::DestroyOwner);
  }
  void Close() { log.push_back("Close"); }
  void Show(bool on) { log.push_back(on ? "Show on" : "Show off"); }
  void Tab(int n) { log.push_back("Tab " + std::to_string(n)); }
  // std::to_string writes six decimals, so 1.5 becomes "1.500000" and the first three characters
  // are "1.5".
  void Zoom(float f) { log.push_back("Zoom " + std::to_string(f).substr(0, 3)); }
  void Title(const std::string& t) { log.push_back("Title " + t); }
  void DestroyOwner() { Engine::Current().DestroyImmediate(owner); }
  std::vector<std::string> log;
  SceneObject* owner = nullptr;
};

TEST(AuthoredCall, PassesItsArgumentSkipsWhatIsGoneAndTellsWhetherTheOwnerLives) {
  Engine e;
  auto* panel = SceneObject::Create("Panel")->AddComponent<Panel>();
  auto* other = SceneObject::Create("Other")->AddComponent<Panel>();
  auto* owner = SceneObject::Create("Button");
  std::vector<AuthoredCall> calls = {{panel, "Close", {}},
                                     {panel, "Show", true},
                                     {panel, "Tab", 3},
                                     {panel, "Zoom", 1.5f},
                                     {panel, "Title", std::string("Map")},
                                     {other, "Close", {}}};
  // The list still holds an entry for this target. It must be skipped, and its loss does not turn
  // the result false, since only the owner decides that.
  e.DestroyImmediate(&other->sceneObject());
  EXPECT_TRUE(InvokeAll(calls, *owner));
  EXPECT_EQ(panel->log,
            (std::vector<std::string>{"Close", "Show on", "Tab 3", "Zoom 1.5", "Title Map"}));

  // A call whose argument does not fit the method warns and calls nothing.
  LogCapture capture;
  // Switched off around the expected warnings; the capture still receives them, as the count below
  // shows.
  Log::SetEnabled(false);
  EXPECT_FALSE((AuthoredCall{panel, "Tab", std::string("3")}.Invoke()));
  EXPECT_FALSE((AuthoredCall{panel, "Nope", {}}.Invoke()));
  Log::SetEnabled(true);
  // The undeclared "Nope" does not produce this text, so the count is 1 for two failed calls.
  EXPECT_EQ(capture.Count(LogLevel::Warning, "does not declare it taking a text"), 1);
  EXPECT_EQ(panel->log.size(), 5u);

  // A call that destroys the owner at once: the rest of the list still runs
  // from its copy, and the owner is reported gone.
  panel->owner = owner;
  const std::vector<AuthoredCall> destroying = {{panel, "DestroyOwner", {}}, {panel, "Tab", 4}};
  EXPECT_FALSE(InvokeAll(destroying, *owner));
  EXPECT_EQ(panel->log.back(), "Tab 4");

  // Delayed calls find only the methods without an argument.
  EXPECT_NE(NamedCallsFor<Panel>()->Find("Close"), nullptr);
  EXPECT_EQ(NamedCallsFor<Panel>()->Find("Tab"), nullptr);
  // FindEntry also reports methods that take an argument, together with its kind.
  EXPECT_EQ(NamedCallsFor<Panel>()->FindEntry("Tab")->argument, NamedCalls::ArgumentKind::Int);
}

}  // namespace
}  // namespace engine
