#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "inventory/save/Container.h"

class ItemsContainer;
class StartInventoryItemsSettings;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The daily chest: at every new day (and once when the tutorial ends) it
// sinks into the ground, is refilled from a randomly drawn preset and rises
// at a randomly drawn spawn point. The player can only take from it; what is
// left stays until the next day.
//
// Draws never repeat the current spawn point or preset while there is
// another to choose; with a single one it is kept. A new day while a redraw
// is under way is part of that redraw. The chest is closed first when a
// redraw finds it open (its cells go back to it, and so are kept in its
// record until the new content replaces them).
//
// Its state is one record, "RandomChestData": the spawn point, the preset
// and the chest's content with the stored conditions. It is written when
// the chest is built, whenever the player closes it and with the game's
// save. Without a record the chest stays as authored (empty) until its
// first redraw.
class RandomChestHandler : public engine::Component, public IEventable, public ITutoriable {
 public:
  static constexpr const char* RandomChestFilename = "RandomChestData";
  // Seconds of the sinking and of the rising.
  static constexpr float HideTime = 1.0f;
  // Delay between the scene's start and reading the record (seconds).
  static constexpr float LoadDelay = 1.0f;
  // The saved content's maximum weight (not read back).
  static constexpr float RecordMaxWeight = 1000.0f;

  struct RandomChestData {
    int CurrentPositionNumber = 0;
    int CurrentPresetNumber = 0;
    ::Container Container;

    template <class V>
    static void Fields(V& v) {
      v("CurrentPositionNumber", &RandomChestData::CurrentPositionNumber);
      v("CurrentPresetNumber", &RandomChestData::CurrentPresetNumber);
      v("Container", &RandomChestData::Container);
    }
  };

  engine::Vec3 HideOffset{0.0f, -1.0f, 0.0f};

  const RandomChestData& ChestData() const { return chestData_; }
  ItemsContainer* Chest() const;
  int SpawnPointCount() const { return static_cast<int>(spawnPoints_.size()); }
  int PresetCount() const { return static_cast<int>(containersPresets_.size()); }
  engine::Transform* SpawnPoint(int index) const;
  // A redraw is under way (the chest is down, its new content not built).
  bool IsRedrawing() const;

  // The player closed the chest.
  void OnCloseRandomContainer();
  // The slots of a saved content, each with its stored count and condition.
  std::vector<Slot> CreateSlots(const ::Container& container) const;
  // Reads the record (1 s after the start) and builds the chest from it.
  void LoadContainer();
  // Sinks the chest and draws its new place and content.
  void Redraw();
  // Builds the chest from the record: filled, placed and risen.
  void CreateContainer();
  // Writes the record with the chest's present content.
  void Save();

  void OnNewDay(int day);

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override {}
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { Redraw(); }

  void Start() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("LoadContainer", &RandomChestHandler::LoadContainer);
    calls.Add("CreateContainer", &RandomChestHandler::CreateContainer);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  // Another index than `current` below `count` (the same when there is no
  // other).
  static int DrawOther(int current, int count);
  void CloseIfOpen();
  ::Container RecordOf(const ItemsContainer& chest) const;

  engine::Ref<engine::SceneObject> randomContainerObject_;
  std::vector<engine::Ref<engine::Transform>> spawnPoints_;
  std::vector<engine::Ref<StartInventoryItemsSettings>> containersPresets_;
  RandomChestData chestData_;
  engine::RoutineHandle movement_;
  bool eventsSet_ = false;
};
