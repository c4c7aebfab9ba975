/*
 * Checks a winch held up by ropes: hits on its ropes count down its remaining lives, the last one
 * drops the drum, and a record with one flag per rope carries that state through the save store.
 * Tests build the winch from JSON and call Load themselves, since that reads or creates the record
 * and sets the lives. Some put a record in the store beforehand to stand in for an earlier
 * session, under the same key that the built winch carries as its SaveName.
 */
#include "world/combat/WinchHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "tests/player/PlayerTestScene.h"
#include "world/combat/DestroyableDamageTaker.h"

namespace {

using Record = WinchHolder::DestroyableData;

// A winch beside the player of the flat test ground.
class WinchHolderTest : public testsupport::PlayerTestScene {
 protected:
  // A winch as the clearing's: two ropes, a drum that gives the item "Winch".
  WinchHolder* Place() {
    // The ids tie the parts together both ways: the holder lists its ropes and each rope points
    // back to the holder. Rope A comes first both in _damageTakers and among the children, so
    // index 0 means the same rope in the saved flags and in Ropes().
    engine::SceneObject* o = world.Build(R"({"name": "Winch", "position": [4, 0, 4], "components": [
        {"type": "WinchHolder", "id": "holder", "fields": {"SaveName": "Winch_Clearing",
          "_damageTakers": ["ropeA", "ropeB"], "_givenItem": "Winch", "_givenCount": 1,
          "_collectableWhinchRb": "drum", "_breakSound": "Pick Hit", "_fallSound": "Tree Land"}}],
      "children": [
        {"name": "Rope A", "position": [-0.3, 6, 0], "components": [
          {"type": "BoxCollider", "id": "ropeACollider"}, {"type": "MeshRenderer", "id": "ropeAModel"},
          {"type": "DestroyableDamageTaker", "id": "ropeA",
           "fields": {"_winch": "holder", "_collider": "ropeACollider", "_model": "ropeAModel"}}]},
        {"name": "Rope B", "position": [0.3, 6, 0], "components": [
          {"type": "BoxCollider", "id": "ropeBCollider"}, {"type": "MeshRenderer", "id": "ropeBModel"},
          {"type": "DestroyableDamageTaker", "id": "ropeB",
           "fields": {"_winch": "holder", "_collider": "ropeBCollider", "_model": "ropeBModel"}}]},
        {"name": "Drum", "position": [0, 5.3, 0], "components": [
          {"type": "Rigidbody", "id": "drum", "fields": {"isKinematic": true, "useGravity": false}},
          {"type": "SphereCollider", "fields": {"radius": 0.3}}]}]})");
    return o != nullptr ? o->GetComponent<WinchHolder>() : nullptr;
  }
  static std::vector<DestroyableDamageTaker*> Ropes(WinchHolder* w) {
    return w->GetComponentsInChildren<DestroyableDamageTaker>(true);
  }
  // Passing true also finds a drum whose object is switched off, which the test with the carried
  // winch relies on.
  static engine::Rigidbody* Drum(WinchHolder* w) { return w->GetComponentInChildren<engine::Rigidbody>(true); }
  // The rope needs no weapon, bullet or attacker to count a hit, so nulls are enough here.
  static void Shoot(DestroyableDamageTaker* rope) {
    rope->OnInteraction(nullptr, engine::Vec3(0.0f), nullptr, nullptr, nullptr);
  }
  engine::SaveStore& Store() { return world.Saves(); }
  Item* WinchItem() const { return engine::DataLibrary::Current().FindAsset<Item>("Winch"); }
};

// No Save call is made: Load itself writes the record when the store has none, with one false flag
// for each standing rope.
TEST_F(WinchHolderTest, AFirstLoadWritesItsAllStandingRecordAtOnce) {
  WinchHolder* winch = Place();
  ASSERT_FALSE(Store().Exists(winch->SaveName));
  winch->Load();
  ASSERT_TRUE(Store().Exists(winch->SaveName));
  EXPECT_EQ(Store().Load<Record>(winch->SaveName).IsDestroyedPart, (std::vector<bool>{false, false}));
  EXPECT_TRUE(winch->IsInitialized());
  EXPECT_EQ(winch->Lifes(), 2);
  EXPECT_FALSE(winch->HasFallen());
}

// Lives go 2, 1, 1, 0: the repeated hit on ropes[1] changes nothing, and the hit on ropes[0]
// brings the fall.
TEST_F(WinchHolderTest, ItFallsOnItsLastRopeAndSavesWhichAreGone) {
  WinchHolder* winch = Place();
  winch->Load();
  const auto ropes = Ropes(winch);
  ASSERT_EQ(ropes.size(), 2u);
  Shoot(ropes[1]);
  EXPECT_EQ(winch->Lifes(), 1);
  EXPECT_FALSE(winch->HasFallen());
  EXPECT_FALSE(ropes[1]->GetComponent<engine::Collider>()->Enabled());
  EXPECT_FALSE(ropes[1]->GetComponent<engine::MeshRenderer>()->Enabled());
  Shoot(ropes[1]);  // the same rope again: not counted
  EXPECT_EQ(winch->Lifes(), 1);
  Shoot(ropes[0]);
  EXPECT_TRUE(winch->HasFallen());
  // The drum was built kinematic and without gravity, so both flags must flip before physics can
  // pull it down.
  EXPECT_FALSE(Drum(winch)->IsKinematic());
  EXPECT_TRUE(Drum(winch)->UseGravity());
  Shoot(ropes[0]);  // all gone: ignored
  EXPECT_EQ(winch->Lifes(), 0);
  winch->Save();
  EXPECT_EQ(Store().Load<Record>(winch->SaveName).IsDestroyedPart, (std::vector<bool>{true, true}));
}

TEST_F(WinchHolderTest, LoadedWithEveryRopeGoneItFallsAgainUnlessThePlayerCarriesIt) {
  // The record must be stored before Load, which is where the winch reads it.
  Store().Save("Winch_Clearing", Record{{true, true}});
  WinchHolder* first = Place();
  first->Load();
  EXPECT_TRUE(first->HasFallen());
  for (DestroyableDamageTaker* rope : Ropes(first)) EXPECT_TRUE(rope->IsDestroyed());
  EXPECT_TRUE(Drum(first)->sceneObject().ActiveSelf());

  // The item has to be in the inventory before the second winch loads, because Load decides
  // between dropping the drum again and hiding it. Both winches read the same record, so the
  // inventory makes the difference.
  hub->Inventory()->Add(WinchItem(), 1, 100);
  WinchHolder* second = Place();
  second->Load();
  EXPECT_FALSE(second->HasFallen());
  EXPECT_FALSE(Drum(second)->sceneObject().ActiveSelf());
}

// One stored flag meets two ropes: the missing second flag is filled in as false, which leaves 2 -
// 1 = 1 life.
TEST_F(WinchHolderTest, ARecordOfAnotherLengthKeepsWhatItNamesAndTheRestStands) {
  Store().Save("Winch_Clearing", Record{{true}});
  WinchHolder* winch = Place();
  winch->Load();
  EXPECT_EQ(winch->Data().IsDestroyedPart, (std::vector<bool>{true, false}));
  EXPECT_EQ(winch->Lifes(), 1);
  EXPECT_TRUE(Ropes(winch)[0]->IsDestroyed());
  EXPECT_FALSE(Ropes(winch)[1]->IsDestroyed());
}

// A Save ahead of Load leaves the store untouched, so a winch that has not yet read its record
// cannot write one over it.
TEST_F(WinchHolderTest, NothingIsSavedBeforeItHasLoaded) {
  WinchHolder* winch = Place();
  winch->Save();
  EXPECT_FALSE(Store().Exists(winch->SaveName));
}

}  // namespace
