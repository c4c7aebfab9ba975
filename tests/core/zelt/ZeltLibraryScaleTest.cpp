/*
 * Checks the ZeltLibrary routines that scale a transform: pops, which grow to a peak and then
 * settle, and plain changes from one scale to another. A pop is two halves of equal length, and
 * its peak is 1.1 times a base, either the transform's own scale or 1. The first step runs inside
 * Start with the length of the latest frame, so tests that need finer steps run one such frame
 * first. Ends are mostly compared exactly, since a scale left slightly off would carry into the
 * next pop.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "tests/core/zelt/ZeltFixture.h"
#include "tests/support/ExpectMath.h"

namespace zelttest {
namespace {

using engine::Routine;
using engine::Transform;
using engine::Vec3;

class ZeltScaleTest : public ZeltTest {};

TEST_F(ZeltScaleTest, PopGrowsToPeakAndSettlesExactlyInTwoHalves) {
  // Each half lasts 0.25 s; at 0.125 s frames t goes 0.5, 1 in each half.
  run.Step(0.125f);
  Transform& t = NewTransform("Button");
  // The frame before this sets the step to 0.125 s, half of a 0.25 s half, so the first write
  // falls midway up to the peak.
  auto h = Start(ZeltLibrary::PopScale(&t, 0.5f, true));
  std::vector<float> seen{t.LocalScale().x};
  for (int i = 0; i < 3; ++i) {
    run.Step(0.125f);
    seen.push_back(t.LocalScale().x);
  }
  // Midway values are 1 + 0.5 * 0.1 and may be rounded, while the peak and the end are compared
  // exactly.
  EXPECT_NEAR(seen[0], 1.05f, 1e-6f);
  EXPECT_EQ(seen[1], 1.1f);
  EXPECT_NEAR(seen[2], 1.05f, 1e-6f);
  EXPECT_EQ(seen[3], 1.0f);
  // The write of the end scale does not end the routine; that takes one more step.
  EXPECT_TRUE(h.IsRunning());
  run.Step(0.125f);
  EXPECT_FALSE(h.IsRunning());
}

// Peak and end of every pop kind, from several starting scales.
struct PopCase {
  std::string name;
  std::function<Routine(Transform*)> start;
  float startScale;
  float peak;
  float end;
};

TEST_F(ZeltScaleTest, PopsPeakAndEndWhereTheirKindSays) {
  using Z = ZeltLibrary;
  auto pop = [](bool oneAsNormal) {
    // The flag is captured by value because the returned function outlives this call.
    return [oneAsNormal](Transform* t) { return Z::PopScale(t, 0.3f, oneAsNormal); };
  };
  auto popDelay = [](Transform* t) { return Z::PopScaleDelay(t, 0.3f, 0.0f, false); };
  auto toZero = [](Transform* t) { return Z::PopScaleToZero(t, 0.3f); };
  auto toZeroDelay = [](Transform* t) { return Z::PopScaleToZeroDelay(t, 0.3f, 0.1f); };
  auto fromZero = [](Transform* t) { return Z::PopScaleFromZero(t, 0.3f); };
  auto fromZeroDelay = [](Transform* t) { return Z::PopScaleFromZeroDelay(t, 0.3f, 0.0f); };
  // In each row the peak is 1.1 times the base. The pop from zero takes 1 as its base at scales 0
  // and 0.05 but the transform's own scale at 2, which gives 2.2 and an end of 2. The pops to zero
  // use their own scale for the peak and end on 0.
  const std::vector<PopCase> cases = {
      {"PopScale at 1", pop(true), 1.0f, 1.1f, 1.0f},
      {"PopScale at 2, own size", pop(false), 2.0f, 2.2f, 2.0f},
      {"PopScale at 0.5, natural size", pop(true), 0.5f, 1.1f, 1.0f},
      {"PopScaleDelay at 2", popDelay, 2.0f, 2.2f, 2.0f},
      {"PopScaleToZero at 1", toZero, 1.0f, 1.1f, 0.0f},
      {"PopScaleToZeroDelay at 2", toZeroDelay, 2.0f, 2.2f, 0.0f},
      {"PopScaleFromZero at 0", fromZero, 0.0f, 1.1f, 1.0f},
      {"PopScaleFromZero at 0.05", fromZero, 0.05f, 1.1f, 1.0f},
      {"PopScaleFromZero at 2", fromZero, 2.0f, 2.2f, 2.0f},
      {"PopScaleFromZeroDelay at 0", fromZeroDelay, 0.0f, 1.1f, 1.0f},
  };
  for (const PopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = NewTransform(c.name);
    t.SetLocalScale(Vec3(c.startScale));
    auto h = Start(c.start(&t));
    // Read before the loop because the starting call may already write the peak: a first step of
    // 0.25 s is longer than a half of 0.15 s.
    float peak = t.LocalScale().x;
    // The limit of 100 frames, 2 s in all, keeps a routine that does not end from hanging the
    // test.
    for (int frames = 0; h.IsRunning() && frames < 100; ++frames) {
      run.Step(0.02f);
      peak = std::max(peak, t.LocalScale().x);
    }
    EXPECT_FALSE(h.IsRunning());
    // Frames of 0.02 s do not fit evenly into the 0.15 s half, so this value is seen only if the
    // first half closes with a write of the peak itself.
    EXPECT_FLOAT_EQ(peak, c.peak);
    EXPECT_EQ(t.LocalScale(), Vec3(c.end));
  }
}

TEST_F(ZeltScaleTest, PopFromZeroAndNaturalPopStartFromTheirOwnBase) {
  // The first write of a pop from zero is a small share of its peak; the
  // first write of a natural-size pop is already close to 1.
  Transform& fromZero = NewTransform("Slot");
  fromZero.SetLocalScale(Vec3(2.0f));
  run.Step(0.02f);
  Start(ZeltLibrary::PopScaleFromZero(&fromZero, 0.4f));
  // A 0.02 s step is a tenth of the 0.2 s half, counted from 0 and not from the scale of 2 that
  // the transform had. The peak is still taken from that scale.
  EXPECT_NEAR(fromZero.LocalScale().x, 2.2f * 0.1f, 1e-5f);
  Transform& natural = NewTransform("Panel");
  natural.SetLocalScale(Vec3(0.5f));
  Start(ZeltLibrary::PopScale(&natural, 0.4f, true));
  // A tenth of the way from 1 to 1.1. Growing from the actual 0.5 would give 0.56.
  EXPECT_NEAR(natural.LocalScale().x, 1.01f, 1e-5f);
}

TEST_F(ZeltScaleTest, ScalesFromAStartToAnEnd) {
  // LocalScale from its current scale; ContinueFrom from a given fraction,
  // without reading the scale; FromTo without reading it either.
  Transform& a = NewTransform("A");
  a.SetLocalScale(Vec3(2.0f));
  auto ha = Start(ZeltLibrary::LocalScaleWithDelay(0.0f, &a, Vec3(4.0f), 1.0f));
  EXPECT_EQ(a.LocalScale(), Vec3(2.0f));
  // The delay leaves the first write to the first frame, so four frames write the quarters and the
  // fifth ends the routine.
  EXPECT_EQ(FramesToEnd(ha), 5);
  EXPECT_EQ(a.LocalScale(), Vec3(4.0f));

  Transform& b = NewTransform("B");
  auto hb = Start(ZeltLibrary::LocalScaleContinueFrom(&b, Vec3(0.0f), Vec3(8.0f), 1.0f, 0.5f));
  // The first frame's quarter is added to the given half before the write: 0.75 * 8 = 6.
  EXPECT_EQ(b.LocalScale(), Vec3(6.0f));  // just past halfway
  run.Step(kFrame);
  EXPECT_EQ(b.LocalScale(), Vec3(8.0f));  // after half of the time
  run.Step(kFrame);
  EXPECT_FALSE(hb.IsRunning());
  Transform& done = NewTransform("Done");
  EXPECT_TRUE(Start(ZeltLibrary::LocalScaleContinueFrom(&done, Vec3(0.0f), Vec3(8.0f), 1.0f, 1.0f))
                  .Empty());
  // With the whole fraction already done there is no write at all, so the scale keeps the 1 it was
  // created with.
  EXPECT_EQ(done.LocalScale(), Vec3(1.0f));

  Transform& c = NewTransform("C");
  c.SetLocalScale(Vec3(5.0f));
  auto hc = Start(ZeltLibrary::ScaleFromToByTime(&c, Vec3(0.0f), Vec3(1.0f), 1.0f));
  // A quarter of the way from 0 to 1; starting from the actual 5 would give 4.
  EXPECT_EQ(c.LocalScale(), Vec3(0.25f));
  EXPECT_GT(FramesToEnd(hc), 0);
  EXPECT_EQ(c.LocalScale(), Vec3(1.0f));

  Transform& d = NewTransform("D");
  auto hd = Start(ZeltLibrary::scaleByTime(&d, Vec3(3.0f), 1.0f, 0.01f));
  // One frame fewer than the delayed change above, because the first quarter is written inside
  // Start.
  EXPECT_EQ(FramesToEnd(hd), 4);
  EXPECT_EQ(d.LocalScale(), Vec3(3.0f));
}

TEST_F(ZeltScaleTest, PopAndScaleOfADestroyedTargetEndQuietly) {
  engine::LogCapture log;
  Transform& popped = NewTransform("Popped");
  auto pop = Start(ZeltLibrary::PopScale(&popped, 1.0f, false));
  Transform& scaled = NewTransform("Scaled");
  auto scale = Start(ZeltLibrary::LocalScale(&scaled, Vec3(2.0f), 1.0f));
  engine::Destroy(&popped.sceneObject());
  engine::Destroy(&scaled.sceneObject());
  // Both routines have used 0.25 s of their 1 s, so in this step it is the loss of the target that
  // ends them.
  run.Step(kFrame);
  EXPECT_FALSE(pop.IsRunning());
  EXPECT_FALSE(scale.IsRunning());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace zelttest
