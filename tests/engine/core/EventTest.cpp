/*
 * Pins down how Event orders, removes and skips its handlers. Handlers append a line to the shared
 * g_seen, so a test compares the exact sequence of calls after each Invoke. Listeners are
 * components living in the fixture's engine, which lets the tests destroy an owner and step a
 * frame to have it freed. Both g_seen and Listener::Changed outlive a test and are emptied in
 * SetUp.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace engine {
namespace {

std::vector<std::string> g_seen;

struct Listener : Component {
  static Event<int> Changed;
  std::string name;
  void OnChanged(int v) { g_seen.push_back(name + ":" + std::to_string(v)); }
  void Other(int v) { g_seen.push_back(name + " other:" + std::to_string(v)); }
};
Event<int> Listener::Changed;

// A subscriber that is not an engine object.
struct Plain {
  int sum = 0;
  void Add(int v) { sum += v; }
};

void FreeHandler(int v) { g_seen.push_back("free:" + std::to_string(v)); }

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen.clear();
    // The event is static, so handlers left by one test would still be listed in the next, after
    // their engine is gone.
    Listener::Changed.Clear();
  }
  Listener* Make(const std::string& name) {
    auto* l = SceneObject::Create(name)->AddComponent<Listener>();
    l->name = name;
    return l;
  }
  Engine engine;
  ManualRunner run{engine};
};

TEST_F(EventTest, SameHandlerTwiceRunsTwiceAndRemoveTakesTheLastMatch) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Event<int>& e = Listener::Changed;
  e.Add(a, &Listener::OnChanged);
  e.Add(b, &Listener::OnChanged);
  e.Add(a, &Listener::OnChanged);
  e.Add(&FreeHandler);
  e.Invoke(1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a:1", "b:1", "a:1", "free:1"}));
  g_seen.clear();
  // Drops the third entry, not the first, so a still runs before b below. Dropping the first would
  // give b:2, a:2.
  e.Remove(a, &Listener::OnChanged);
  e.Remove(a, &Listener::Other);  // never added: nothing happens
  e.Remove(&FreeHandler);
  e.Invoke(2);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(EventTest, RaiseRunsOverASnapshotWhileHandlersChangeTheList) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
  Event<int>& e = Listener::Changed;
  // a's handler removes b, adds c and destroys nothing: b still runs in this
  // raise (snapshot), c does not; both changes hold for the next raise.
  e.Listen(a, [&](int v) {
    g_seen.push_back("a:" + std::to_string(v));
    e.Remove(b, &Listener::OnChanged);
    e.Add(c, &Listener::OnChanged);
  });
  e.Add(b, &Listener::OnChanged);
  e.Invoke(1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a:1", "b:1"}));
  g_seen.clear();
  // Drops the lambda, which is registered under a. Left in place, it would log a:2 and add c a
  // second time.
  e.RemoveAll(a);
  e.Invoke(2);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"c:2"}));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Event<int>& e = Listener::Changed;
  e.Add(a, &Listener::OnChanged);
  e.Listen(b, [&](int) {
    g_seen.push_back("b destroys a");
    Destroy(&a->sceneObject());  // a reads as dead at once
  });
  e.Add(a, &Listener::Other);
  // The second handler of a was listed when the raise began, yet it is skipped because its owner
  // died earlier in the same raise.
  e.Invoke(1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"a:1", "b destroys a"}));
  EXPECT_EQ(e.ListenerCount(), 1);
  run.Step(0.1f);  // a is freed; its handlers must never be called again
  // The handler stops counting at the Destroy call, before another frame has run.
  Destroy(&b->sceneObject());
  EXPECT_FALSE(e.HasListeners());
  run.Step(0.1f);
  e.Invoke(2);
  EXPECT_EQ(g_seen.size(), 2u);
}

TEST_F(EventTest, PlainOwnersAndListenIdsWork) {
  Event<int> e;
  Plain p;
  e.Add(&p, &Plain::Add);
  // Nothing names a lambda for a later Remove, so its id is kept. Invoke(2) adds 2 through Add and
  // 200 here.
  auto id = e.Listen(&p, [&](int v) { p.sum += 100 * v; });
  e.Invoke(2);
  EXPECT_EQ(p.sum, 202);
  e.Remove(id);
  e.Invoke(1);
  EXPECT_EQ(p.sum, 203);
  e.Remove(&p, &Plain::Add);
  EXPECT_FALSE(e.HasListeners());
}

}  // namespace
}  // namespace engine
