/*
 * Measures when queued resource pop-ups appear on the message canvas, in which order and how far
 * apart. Tests add messages to the manager, then call Watch, which steps the frames and writes
 * down each new pop-up with its text and time. Pausing, repeated resuming and reuse from the
 * object pool are checked against that record.
 */
#include "core/ui/ExchangeResourceManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/ui/ExchangeResourceMessage.h"
#include "engine/data/ObjectPool.h"
#include "tests/core/ui/UiFixture.h"

namespace {

// The pop-up queue of the message canvas.
class ExchangeResourceManagerTest : public uitest::UiTest {
 protected:
  ExchangeResourceManagerTest() {
    canvas = Spawn("MessageCanvas");
    manager = canvas->GetComponent<ExchangeResourceManager>();
  }

  struct Shown {
    std::string count;
    double at;
  };

  // Runs frames for `seconds`, noting each pop-up as it appears.
  void Watch(double seconds) {
    // Samples before stepping, so both the first and the last frame of the interval are looked at.
    const double from = Now();
    while (true) {
      std::set<const ExchangeResourceMessage*> active;
      for (auto* popup : canvas->GetComponentsInChildren<ExchangeResourceMessage>()) {
        active.insert(popup);
        // A pop-up counts as new when it was absent from the previous sample. Comparing with all
        // pop-ups ever seen would miss a pooled one that is shown a second time.
        if (!onScreen.contains(popup)) shown.push_back({popup->ItemCount()->GetText(), Now()});
      }
      // The set is kept between calls, so a pop-up still visible when one Watch ends is not
      // recorded again by the next.
      onScreen = active;
      // The small margin absorbs rounding in the summed frame times, which could otherwise cost
      // one extra frame.
      if (Now() - from >= seconds - 1e-6) break;
      Step();
    }
  }

  engine::SceneObject* canvas = nullptr;
  ExchangeResourceManager* manager = nullptr;
  std::vector<Shown> shown;
  std::set<const ExchangeResourceMessage*> onScreen;
};

TEST_F(ExchangeResourceManagerTest, MessagesQueuedInOneFrameAppearAFewTenthsApartInOrder) {
  Step();  // the manager starts showing in its first frame
  Step();
  for (int count : {1, 2, -3, 4, 5}) manager->AddMessage(nullptr, count);
  Watch(2.5);
  ASSERT_EQ(shown.size(), 5u);
  const std::vector<std::string> order = {"+1", "+2", "-3", "+4", "+5"};
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].count, order[i]);
    if (i > 0) {
      // A pop-up can be noticed only on a frame, so the gap may differ from the delay by up to one
      // frame.
      EXPECT_NEAR(shown[i].at - shown[i - 1].at, ExchangeResourceManager::DelayBetweenMessages,
                  kFrame + 1e-6);
    }
  }
  EXPECT_EQ(manager->QueuedCount(), 0u);
}

TEST_F(ExchangeResourceManagerTest, APausedGameHoldsTheQueueUntilItResumes) {
  Step(2);
  GameController::Pause();
  manager->AddMessage(nullptr, 7);
  manager->AddMessage(nullptr, 8);
  Watch(1.0);
  EXPECT_TRUE(shown.empty());
  // Checked while two messages wait: the queue is full but the showing itself has stopped.
  EXPECT_FALSE(manager->IsShowMessages());
  GameController::Resume();
  Watch(1.0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].count, "+7");
  EXPECT_EQ(shown[1].count, "+8");
}

TEST_F(ExchangeResourceManagerTest, ResumingTwiceKeepsOnePopUpAtATime) {
  Step(2);
  for (int count : {1, 2, 3}) manager->AddMessage(nullptr, count);
  manager->Resume();
  manager->Resume();
  Watch(1.0);
  ASSERT_EQ(shown.size(), 3u);
  // Only a lower bound is needed, because a second showing loop started by the extra Resume would
  // bring pop-ups closer together.
  EXPECT_GE(shown[1].at - shown[0].at, ExchangeResourceManager::DelayBetweenMessages - 1e-6);
  EXPECT_GE(shown[2].at - shown[1].at, ExchangeResourceManager::DelayBetweenMessages - 1e-6);
}

TEST_F(ExchangeResourceManagerTest, PopUpsGoBackToThePoolAndAreUsedAgain) {
  Step(2);
  manager->AddMessage(nullptr, 1);
  Watch(ExchangeResourceManager::DelayBetweenMessages);
  ASSERT_EQ(shown.size(), 1u);
  auto* first = canvas->GetComponentInChildren<ExchangeResourceMessage>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(engine::ObjectPool::Current().IsFromPool(first->sceneObject()));
  // Waits out the whole life of the pop-up, after which the canvas must have none left.
  Watch(ExchangeResourceMessage::ReturnToPoolTime + 0.1);
  EXPECT_EQ(canvas->GetComponentInChildren<ExchangeResourceMessage>(), nullptr);
  manager->AddMessage(nullptr, 2);
  Watch(0.5);
  // The same pointer shows that the pool handed the object out again, and the new text that
  // nothing of "+1" was left on it.
  EXPECT_EQ(canvas->GetComponentInChildren<ExchangeResourceMessage>(), first);
  EXPECT_EQ(first->ItemCount()->GetText(), "+2");
}

}  // namespace
