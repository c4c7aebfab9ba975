#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class PlayerManager;

namespace engine {
class SceneObject;
}

namespace app {

// An object's path of names from its scene's root, joined by "/".
std::string PathOf(const engine::SceneObject& object);

// One filled inventory cell as a report shows it.
struct SlotReading {
  std::string item;  // the item asset's name
  int count = 0;
  float condition = 0.0f;

  bool operator==(const SlotReading&) const = default;
};

// The needs in the order "Temperature", "Energy", "Thirst", "Hunger".
inline constexpr std::array<const char*, 4> kNeedNames = {"Temperature", "Energy", "Thirst", "Hunger"};

struct NeedsReading {
  std::array<std::optional<float>, 4> normalised;  // by kNeedNames; none when unknown
};

struct WeightReading {
  float current = 0.0f;
  float maximum = 0.0f;
};

// What a report reads of the player's parts, one function per part, each
// going through that part's own class. A part the game does not have yet
// reads as unknown (none / empty).
NeedsReading ReadNeeds(const PlayerManager& player);
// The share of full health, 0 to 1.
std::optional<float> ReadHealth(const PlayerManager& player);
bool ReadAlive(const PlayerManager& player);
std::optional<WeightReading> ReadWeight(const PlayerManager& player);
// The backpack's filled slots in order.
std::vector<SlotReading> ReadInventory(const PlayerManager& player);
// Every hotbar position in order, none where empty.
std::vector<std::optional<SlotReading>> ReadHotbar(const PlayerManager& player);
// The held item's asset name.
std::optional<std::string> ReadHeld(const PlayerManager& player);
// The worn clothes by kWornNames, none where nothing is worn.
inline constexpr std::array<const char*, 4> kWornNames = {"Head", "Body", "Legs", "Feet"};
std::array<std::optional<SlotReading>, 4> ReadWorn(const PlayerManager& player);

// What the player faces: the object (its path of names from the scene's
// root, joined by "/"), the look ray's kind that holds it and the action
// button's caption.
struct LookReading {
  std::string object;
  std::string kind;
  std::string action;

  bool operator==(const LookReading&) const = default;
};
// The first of the look ray's targets, pick-ups and breakables first, then
// what the action button acts on, aim and outline last; none when no kind
// holds one.
std::optional<LookReading> ReadLookingAt(const PlayerManager& player);

// One puzzle of the scene: its object's path, its kind ("Safe", "Lockpicking",
// "Battery", "Cables"), whether it is being played or solved, and how far the
// player has got (digits typed, levels cleared, batteries placed, cables
// connected).
struct MiniGameReading {
  std::string object;
  std::string kind;
  bool playing = false;
  bool solved = false;
  int progress = 0;

  bool operator==(const MiniGameReading&) const = default;
};
// Every puzzle of the loaded scenes, active or not, by path.
std::vector<MiniGameReading> ReadMiniGames();
// One world container: its name, where it stands and its filled cells in
// order (an open container's cells as the inventory holds them now).
struct ContainerReading {
  std::string name;
  std::array<float, 3> position{};
  std::vector<SlotReading> items;

  bool operator==(const ContainerReading&) const = default;
};
// Every active world container (boxes, dropped bags, the daily chest), by
// name and then position.
std::vector<ContainerReading> ReadContainers();
// The name of the model the hands show (none while they show nothing).
std::optional<std::string> ReadHands(const PlayerManager& player);

}  // namespace app
