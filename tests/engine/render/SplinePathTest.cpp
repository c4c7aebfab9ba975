/*
 * Checks that a spline path is evaluated by distance travelled, and that a follower moving at a
 * set speed ends up where that distance says. Points are set first; length, positions and tangents
 * are then read from them. An open path clamps distances to its ends, while a closed one wraps
 * them round.
 */
#include <gtest/gtest.h>

#include "engine/render/SplineFollower.h"
#include "engine/render/SplinePath.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/Transform.h"
#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

TEST(SplinePathTest, EvaluatesByDistanceAlongThePath) {
  Engine engine;
  auto* path = SceneObject::Create("path")->AddComponent<SplinePath>();
  ExpectVecNear(path->EvaluatePosition(3), Vec3(0));  // no point: the object itself
  path->SetPoints({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(20, 0, 0)});
  EXPECT_NEAR(path->Length(), 20.0f, 1e-3f);
  ExpectVecNear(path->EvaluatePosition(5), Vec3(5, 0, 0), 1e-2f);
  ExpectVecNear(path->EvaluatePosition(-4), Vec3(0, 0, 0));
  ExpectVecNear(path->EvaluatePosition(99), Vec3(20, 0, 0));
  ExpectVecNear(path->EvaluateTangent(12), vec3::right, 1e-3f);

  path->AppendPoint(Vec3(20, 0, 10));  // a corner: the curve passes every point
  EXPECT_GT(path->Length(), 29.0f);
  ExpectVecNear(path->EvaluatePosition(path->Length()), Vec3(20, 0, 10), 1e-3f);
  // Positions along the path move by the distance asked for.
  for (float d = 0.0f; d + 1.0f < path->Length(); d += 1.0f) {
    // The straight line between two positions is a little shorter than the curve between them,
    // above all round the corner, hence the wide tolerance.
    EXPECT_NEAR(math::Distance(path->EvaluatePosition(d), path->EvaluatePosition(d + 1.0f)), 1.0f,
                0.05f)
        << d;
  }
}

TEST(SplinePathTest, AFollowerRidesAClosedPathRound) {
  Engine engine;
  ManualRunner run(engine);
  auto* path = SceneObject::Create("path")->AddComponent<SplinePath>();
  path->SetPoints({Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10), Vec3(0, 0, 10)});
  path->SetClosed(true);
  auto* rider = SceneObject::Create("camera")->AddComponent<SplineFollower>();
  rider->SetPath(path);
  // One path length a second, so four steps of 0.25 s make exactly one lap and the distance wraps
  // back to 0.
  rider->SetSpeed(path->Length());
  run.StepFrames(4, 0.25f);  // one second: once round
  EXPECT_NEAR(rider->Distance(), 0.0f, 1e-3f);
  ExpectVecNear(rider->transform().Position(), Vec3(0, 0, 0), 1e-3f);
  // A quarter lap back from the start is the same spot as three quarters forward.
  ExpectVecNear(path->EvaluatePosition(-path->Length() * 0.25f),
                path->EvaluatePosition(path->Length() * 0.75f));
}

}  // namespace
}  // namespace engine
