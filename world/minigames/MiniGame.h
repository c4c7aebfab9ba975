#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "world/minigames/IMiniGame.h"

namespace engine {
class Camera;
class Collider;
class FieldContext;
class SceneObject;
class Template;
}  // namespace engine

class Item;

// What a puzzle asks the player to carry: Counts[i] of Items[i], for every i.
struct MiniGameItemNeeds {
  std::vector<engine::Ref<Item>> Items;
  std::vector<int> Counts;

  void Fields(engine::FieldVisitor& v);
};

// The hours of the day a puzzle can be entered, both inclusive, within one
// day (StartHour <= EndHour, 0 to 23).
struct MiniGameTimeNeed {
  int StartHour = 0;
  int EndHour = 23;

  void Fields(engine::FieldVisitor& v);
};

// The common frame of the puzzles played in place (the safe, the lock, the
// batteries, the cables): whether the player may enter (items carried, hour of
// day), the switch into the puzzle (game paused, cursor free, close-up camera,
// the puzzle's screen from its template) and back out, and the start and
// finish events the HUD, the messages and running answer.
//
// Entering and leaving are guarded by the playing flag: an entry while the
// puzzle runs and an exit while it does not change nothing and raise nothing.
// A solved puzzle keeps its interaction collider off, so it cannot be
// entered again until a quest enables it; one left by its screen's way out
// before it was solved can be entered again.
class MiniGame : public engine::Component, public IMiniGame, public IEventable {
 public:
  static inline engine::Event<> OnStartMiniGame;
  static inline engine::Event<> OnFinishMiniGame;

  // The localisation key of the thought shown when the entry is refused.
  const std::string& NotReadyCode() const { return ThoughtNotReady_Code; }
  bool IsPlaying() const { return isPlaying_; }
  // The live puzzle screen (null while not playing).
  engine::SceneObject* Screen() const { return ui_.Get(); }
  engine::Camera* PuzzleCamera() const { return camera_.Get(); }
  // Whether the item and hour tests pass now (nothing is taken).
  bool CanEnter() const;
  // Whether the puzzle has been solved.
  virtual bool IsSolved() const { return false; }
  // How far the player has got: digits typed, levels cleared, batteries
  // placed or cables connected.
  virtual int Progress() const { return 0; }

  // The puzzles are found by name in the state file: the object's name.
  void EnableMiniGame() override;
  bool TryToEnterMiniGame() override;
  // Leaves the puzzle unsolved (the screen's close button, the leave key).
  void TryToExitMiniGame() override;
  void OnNewQuest(Quest* quest) override {}
  void LoadOpenState() override;

  void SetEvents() override;
  void ClearEvents() override;
  void Awake() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("TryToExitMiniGame", &MiniGame::TryToExitMiniGame);
  }

 protected:
  // The base entry: false (nothing changed) when a test fails or the puzzle
  // already runs.
  bool EnterFrame();
  // The base exit: false (nothing changed) when the puzzle was not running.
  // A solved puzzle keeps its interaction collider off; one left unsolved
  // (its screen's way out) can be entered again.
  bool ExitFrame(bool solved);
  // The quest system's new quest, forwarded to the virtual slot.
  void NewQuest(Quest* quest) { OnNewQuest(quest); }

  int questNumberToFinishState_ = 0;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Collider> interactionCollider_;
  engine::Ref<engine::Template> uiPrefab_;
  std::string ThoughtNotReady_Code;
  bool useInventoryCheck_ = false;
  MiniGameItemNeeds itemsToCheck_;
  bool useTimeCheck_ = false;
  MiniGameTimeNeed timeNeed_;
  engine::Ref<engine::SceneObject> ui_;
  bool isPlaying_ = false;
  bool eventsSet_ = false;
};
