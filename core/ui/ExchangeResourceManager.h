#pragma once

#include <deque>
#include <limits>
#include <memory>

#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteAsset.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// The queue of signed-count resource pop-ups. Messages wait in the order
// they came and start at most one every 0.4 s, each a copy of the pop-up
// template from the object pool, under this object at the spawn point. While
// the game is paused the queue waits.
class ExchangeResourceManager : public engine::Component, public IPausable {
 public:
  static constexpr float DelayBetweenMessages = 0.4f;

  struct Message {
    std::shared_ptr<engine::Sprite> itemIcon;
    int itemCount = 0;
  };

  void AddMessage(std::shared_ptr<engine::Sprite> icon, int count);
  void Pause() override;
  void Resume() override;

  size_t QueuedCount() const { return messages_.size(); }
  bool IsShowMessages() const { return isShowMessages_; }

  // Starts showing the queue.
  void Start() override;

  void Fields(engine::FieldVisitor& v);

 private:
  void StartShowing();
  engine::Routine ShowMessages();
  void ShowNext();

  engine::Ref<engine::Template> resourcePanel_;
  engine::Ref<engine::Transform> spawnPoint_;
  std::deque<Message> messages_;
  engine::RoutineHandle showRoutine_;
  bool isShowMessages_ = true;
  double lastShowTime_ = std::numeric_limits<double>::lowest();
};
