#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "player/compass/MarkerTypes.h"
#include "progression/quests/QuestActionTypes.h"

namespace engine {
class Sprite;
}

class CollectableResource;
class Item;
class MiniGame;

// Resources a quest speaks of (authored; the quest system does not read them).
struct QuestResources {
  std::vector<engine::Ref<Item>> Items;
  std::vector<int> Counts;

  void Fields(engine::FieldVisitor& v);
};

// The quest items of a collecting quest: item i lies at one of the children
// of holder i, chosen at random when the quest starts.
struct QuestCollectables {
  std::vector<engine::Ref<CollectableResource>> Items;
  std::vector<engine::Ref<engine::Transform>> ItemsRandomPointsHolders;
  std::vector<int> ItemsPointsNumbers;  // authored, not read

  void Fields(engine::FieldVisitor& v);
};

// The places of a walking quest and the compass marker kind of each.
struct QuestPoints {
  bool UseCompass = true;
  std::vector<engine::Ref<engine::Transform>> Points;
  std::vector<MarkerTypes> Types;

  void Fields(engine::FieldVisitor& v);
};

// One story quest of the quest list: what advances it, its places, items,
// crafted item or puzzle, its pictures and the keys of its three texts.
class Quest {
 public:
  QuestActionTypes Type = QuestActionTypes::Walk;
  ::QuestResources QuestResources;
  QuestCollectables QuestObjects;
  ::QuestPoints QuestPoints;
  bool IsLookOnSmwOnFinish = false;
  engine::Ref<engine::Transform> ObjectToLookOnFinish;
  // The craft window offers only ItemToCraft while this quest runs.
  bool IsCraftExcactItem = false;
  engine::Ref<Item> ItemToCraft;
  engine::Ref<MiniGame> EnabledMiniGame;
  std::shared_ptr<engine::Sprite> QuestLogo;
  std::shared_ptr<engine::Sprite> QuestIcon;
  std::string ShortDescCode;
  std::string FullDescCode;
  std::string CompleteDescCode;

  void Fields(engine::FieldVisitor& v);
};
