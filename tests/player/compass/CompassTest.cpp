/*
 * Places the player's body and some target objects, then reads back the markers' offsets, scales,
 * alphas and icons and the texture window of the strip. Face turns the body and updates the
 * compass by hand, so most checks need no frame. The tests on destroyed places, the pause and
 * self-marking places run frames instead, because the normal update is what they are about.
 * Expected offsets are built from CompassUnit and HideMarkerPosition, so they follow the authored
 * data instead of fixed pixel numbers.
 */
#include "player/compass/Compass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "player/compass/Marker.h"
#include "player/compass/PredefinedCompassPoint.h"
#include "tests/player/PlayerTestScene.h"

namespace {

// The player of the flat test ground at the origin; the HUD's compass as
// authored in the game's HUD.
class CompassTest : public testsupport::PlayerTestScene {
 protected:
  void SetUp() override {
    PlayerTestScene::SetUp();
    compass = engine::FindFirst<Compass>();
    ASSERT_NE(compass, nullptr);
    Face(0.0f);
  }

  // The body at the origin facing `yaw` degrees clockwise from north.
  void Face(float yaw) {
    mover->PlaceAt(engine::Vec3(0.0f, 0.9f, 0.0f), yaw, 0.0f);
    // No frame runs here, so the strip and the markers are brought to the new yaw by hand.
    compass->UpdateCompass();
  }

  // Builds an object at height 0 from JSON text and returns its transform, or null if the build
  // fails. std::to_string writes six decimals, far finer than the 0.05 tolerance of the marker
  // checks.
  engine::Transform* PlaceAt(float x, float z) {
    engine::SceneObject* o = world.Build(R"({"name": "Place", "position": [)" + std::to_string(x) +
                                         ", 0, " + std::to_string(z) + "]}");
    return o != nullptr ? &o->transform() : nullptr;
  }

  // The cast is unchecked, so the marker has to sit on a UI object.
  static float X(const Marker* m) {
    return static_cast<const engine::UiRect&>(m->transform()).AnchoredPosition().x;
  }
  static float Scale(const Marker* m) { return m->transform().LocalScale().x; }
  static float Alpha(const Marker* m) { return m->Image()->GetColor().a; }

  Compass* compass = nullptr;
};

TEST_F(CompassTest, MarkersSitByTheirBearingFromTheViewAndBehindThePlayerAtTheEdge) {
  const float unit = compass->CompassUnit();
  const float edge = compass->HideMarkerPosition();
  ASSERT_GT(unit, 0.0f);
  // If the edge lay past 90 degrees, the behind cases would not show that a marker is pinned
  // early.
  ASSERT_LT(edge, 90.0f * unit) << "the data pins a marker before it would leave the strip";
  struct Case {
    const char* what;
    float yaw, x, z;
    float expected;
  };
  // The offset is the bearing minus the yaw, wrapped to half a turn either way, times the unit.
  // West seen at yaw 270 gives -90 - 270 = -360, which is 0; north seen at yaw 135 gives -135
  // degrees, past the edge, so it is held at -edge.
  const Case cases[] = {
      {"ahead", 0, 0, 20, 0.0f},
      {"30 degrees right", 0, 20 * std::tan(30 * engine::math::kDeg2Rad), 20, 30 * unit},
      {"45 degrees left", 0, -15, 15, -45 * unit},
      {"behind, a little right", 0, 1, -20, edge},
      {"behind, a little left", 0, -1, -20, -edge},
      {"east faced from the north-east", 45, 20, 0, 45 * unit},
      {"ahead when facing west", 270, -20, 0, 0.0f},
      {"north seen facing south-east", 135, 0, 20, -edge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Marker* marker = compass->CreateMarker(MarkerTypes::QuestPoint, PlaceAt(c.x, c.z));
    ASSERT_NE(marker, nullptr);
    // The marker was created under the previous case's yaw, so it has to move with the update and
    // not only be right at its creation.
    Face(c.yaw);
    EXPECT_NEAR(X(marker), c.expected, 0.05f);
    compass->DeleteQuestMarker(marker);
  }
}

TEST_F(CompassTest, TheStripScrollsWithTheYawShowingHalfATurn) {
  const auto* strip = compass->sceneObject().GetComponent<engine::RawImage>();
  ASSERT_NE(strip, nullptr);
  Face(0.0f);
  const float north = strip->UvRect().x;
  // Half of the texture's width is 180 of its 360 degrees, so a quarter turn moves the window by
  // 0.25.
  EXPECT_FLOAT_EQ(strip->UvRect().width, 0.5f);
  EXPECT_FLOAT_EQ(strip->UvRect().height, 1.0f);
  // The texture's north (its left edge) stands at the strip's centre.
  EXPECT_NEAR(north + 0.25f, 0.0f, 1e-5f);
  Face(90.0f);
  EXPECT_NEAR(strip->UvRect().x - north, 0.25f, 1e-4f);
  EXPECT_NEAR(compass->Heading(), 90.0f, 1e-3f);
  Face(300.0f);
  // The offset keeps growing with the yaw: 300 degrees gives 0.833, not the -0.167 of the equal
  // turn of -60.
  EXPECT_NEAR(strip->UvRect().x - north, 300.0f / 360.0f, 1e-4f);
}

TEST_F(CompassTest, NearerPlacesShowLargerAndMoreOpaqueWithinTheirAuthoredRanges) {
  // At the origin; then at 3/4, half and beyond the compass's reach.
  Marker* here = compass->CreateMarker(MarkerTypes::Food, PlaceAt(0, 0));
  ASSERT_NE(here, nullptr);
  EXPECT_FLOAT_EQ(Scale(here), 1.0f);  // 1 clamped to the maximum
  EXPECT_FLOAT_EQ(Alpha(here), 1.0f);
  // Far away: the minimum of both.
  Marker* far = compass->CreateMarker(MarkerTypes::Food, PlaceAt(0, 5000));
  // Scale and alpha are read with no frame or Face since the creation, so CreateMarker has to set
  // them itself.
  const float minScale = Scale(far);
  const float minAlpha = Alpha(far);
  EXPECT_GT(minScale, 0.0f);
  EXPECT_LT(minScale, 1.0f);
  EXPECT_LT(minAlpha, 1.0f);
  // Read the reach from a marker that is in between: s = 1 - d / reach.
  Marker* mid = compass->CreateMarker(MarkerTypes::Food, PlaceAt(0, 10));
  const float s = Scale(mid);
  // A clamped scale would say nothing about the distance, and the reach worked out from it would
  // be wrong.
  ASSERT_GT(s, minScale) << "10 m is well inside the reach";
  // Solves s = 1 - d / reach for the reach: a scale of 0.9 at 10 m would mean 10 / 0.1 = 100 m.
  const float reach = 10.0f / (1.0f - s);
  Marker* quarter = compass->CreateMarker(MarkerTypes::Food, PlaceAt(0, reach * 0.25f));
  EXPECT_NEAR(Scale(quarter), 0.75f, 1e-3f);
  // Alpha has a minimum of its own, which may lie above 0.75, so the expected value is clamped as
  // well.
  EXPECT_NEAR(Alpha(quarter), std::max(0.75f, minAlpha), 1e-3f);
  Marker* edge = compass->CreateMarker(MarkerTypes::Food, PlaceAt(0, reach * 0.999f));
  // Unclamped, the scale here would be 1 - 0.999 = 0.001.
  EXPECT_FLOAT_EQ(Scale(edge), minScale) << "clamped up to the minimum near the reach";
}

TEST_F(CompassTest, AMarkerShowsTheIconOfItsKind) {
  Marker* a = compass->CreateMarker(MarkerTypes::Workbench, PlaceAt(3, 3));
  Marker* b = compass->CreateMarker(MarkerTypes::Area, PlaceAt(3, 3));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a->Image()->GetSprite(), nullptr);
  // Both markers stand for the same spot, so only their type can make the icons differ.
  EXPECT_NE(a->Image()->GetSprite(), b->Image()->GetSprite());
  EXPECT_EQ(&a->transform().Parent()->sceneObject(), &compass->sceneObject()) << "on the strip";
}

TEST_F(CompassTest, DeletedMarkersAndMarkersOfDestroyedPlacesLeaveTheCompass) {
  engine::Transform* kept = PlaceAt(0, 10);
  engine::Transform* doomed = PlaceAt(5, 5);
  Marker* a = compass->CreateMarker(MarkerTypes::QuestPoint, kept);
  // A Ref reads null once its object is destroyed, which a raw pointer could not show.
  const engine::Ref<Marker> b(compass->CreateMarker(MarkerTypes::QuestPoint, doomed));
  Marker* c = compass->CreateMarker(MarkerTypes::QuestPoint, kept);
  ASSERT_EQ(compass->Markers().size(), 3u);
  compass->DeleteQuestMarker(c);
  compass->DeleteQuestMarker(c);  // twice is once
  // The first marker shares its target with the deleted one and has to stay: deletion goes by
  // marker, not by place.
  EXPECT_EQ(compass->Markers().size(), 2u);
  engine::Destroy(&doomed->sceneObject());
  Frames(2);
  ASSERT_EQ(compass->Markers().size(), 1u);
  EXPECT_EQ(compass->Markers()[0], a);
  EXPECT_EQ(b.Get(), nullptr) << "the dead place's icon is gone as well";
}

TEST_F(CompassTest, ThePauseHoldsTheStripAndTheMarkers) {
  Marker* marker = compass->CreateMarker(MarkerTypes::QuestPoint, PlaceAt(0, 20));
  Frames(1);
  EXPECT_NEAR(X(marker), 0.0f, 0.05f);
  compass->Pause();
  mover->PlaceAt(engine::Vec3(0.0f, 0.9f, 0.0f), 30.0f, 0.0f);
  // Frames are run instead of calling Face, which would update the compass directly and so bypass
  // the pause.
  Frames(2);
  EXPECT_NEAR(X(marker), 0.0f, 0.05f);
  compass->Resume();
  Frames(2);
  // The place lies at bearing 0 and the yaw is now 30, so the marker sits 30 degrees to the left.
  EXPECT_NEAR(X(marker), -30.0f * compass->CompassUnit(), 0.05f);
}

TEST_F(CompassTest, ATapAsksTheTooltipToExplainTheCompass) {
  std::string text;
  engine::Vec3 where(0.0f);
  testsupport::Listener<engine::Vec3, std::string> listener(
      Compass::OnDescriptionClick, [&](engine::Vec3 p, std::string t) {
        where = p;
        text = std::move(t);
      });
  compass->OnNavigationPanelClick();
  EXPECT_EQ(text, Localize(LocalizationIDs::Description_Compass));
  // The comparison above would also hold for two empty texts.
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(where, compass->transform().Position());
}

TEST_F(CompassTest, AFixedPlaceMarksItselfOnceACompassIsThereEvenALateOne) {
  // With its object inactive the compass cannot be found, which stands in for one that arrives
  // late.
  compass->sceneObject().SetActive(false);
  engine::SceneObject* place =
      world.Build(R"({"name": "Camp Mark", "position": [4, 0, 9],
                      "components": [{"type": "PredefinedCompassPoint", "fields": {"_type": "Workbench"}}]})");
  ASSERT_NE(place, nullptr);
  auto* point = place->GetComponent<PredefinedCompassPoint>();
  Frames(static_cast<int>(2.0f / kFrame));
  EXPECT_EQ(point->GetMarker(), nullptr) << "no compass yet";
  compass->sceneObject().SetActive(true);
  // The extra 0.1 s covers the part of a frame that the cast to int cuts off.
  Frames(static_cast<int>((PredefinedCompassPoint::DelayBeforeInit + 0.1f) / kFrame));
  ASSERT_NE(point->GetMarker(), nullptr);
  EXPECT_EQ(point->GetMarker()->Type(), MarkerTypes::Workbench);
  EXPECT_EQ(point->GetMarker()->Target(), &place->transform());
  // The earlier tries without a compass must not add up to several markers for one place.
  EXPECT_EQ(compass->Markers().size(), 1u);
}

}  // namespace
