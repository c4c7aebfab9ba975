#pragma once

class Item;

// Stand-in: one quest, as crafting reads it. So far only whether the quest
// asks for one exact item to be crafted, and which; the quest's steps,
// texts, markers and rewards come with quests.
class Quest {
 public:
  bool IsCraftExcactItem = false;
  Item* ItemToCraft = nullptr;
};
