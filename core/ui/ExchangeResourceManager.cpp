/*
 * Feeds queued messages to pooled pop-ups through a single routine. AddMessage only appends;
 * ShowMessages takes from the front, one per wait. Pausing stops the routine but keeps the queue,
 * and lastShowTime_ carries the pace over to the routine that a resume starts.
 */
#include "core/ui/ExchangeResourceManager.h"

#include "core/ui/ExchangeResourceMessage.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ObjectPool.h"
#include "engine/data/Template.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

void ExchangeResourceManager::Start() { StartShowing(); }

void ExchangeResourceManager::AddMessage(std::shared_ptr<engine::Sprite> icon, int count) {
  messages_.push_back(Message{std::move(icon), count});
}

void ExchangeResourceManager::Pause() {
  isShowMessages_ = false;
  StopRoutine(showRoutine_);
}

void ExchangeResourceManager::Resume() {
  isShowMessages_ = true;
  StartShowing();
}

void ExchangeResourceManager::StartShowing() {
  // One routine at a time: a second resume restarts it instead of doubling
  // the pace.
  StopRoutine(showRoutine_);
  showRoutine_ = StartRoutine(ShowMessages());
}

engine::Routine ExchangeResourceManager::ShowMessages() {
  // A restarted routine (a resume) keeps the pace of the one it replaces.
  const double sinceLast = engine::Time::TimeSinceStart() - lastShowTime_;
  // If the last pop-up came at 10.0 s and the resume at 10.1 s, the routine first waits 0.3 s.
  // Before any pop-up lastShowTime_ is the lowest double, so there is no wait.
  if (sinceLast < DelayBetweenMessages) {
    co_await engine::Wait(DelayBetweenMessages - static_cast<float>(sinceLast));
  }
  while (isShowMessages_) {
    if (!messages_.empty()) {
      ShowNext();
      lastShowTime_ = engine::Time::TimeSinceStart();
    }
    // The wait also runs on an empty queue, so a new message may take up to one delay to appear.
    co_await engine::Wait(DelayBetweenMessages);
  }
}

void ExchangeResourceManager::ShowNext() {
  // Copied because pop_front destroys the element. It is removed before the checks, so a message
  // that cannot be shown is dropped and does not block the queue.
  const Message message = messages_.front();
  messages_.pop_front();
  const engine::Template* original = resourcePanel_.Get();
  engine::ObjectPool* pool = engine::ObjectPool::Find();
  if (original == nullptr || pool == nullptr) {
    engine::Log::Error("'" + sceneObject().Name() + "' has no resource pop-up to show");
    return;
  }
  const engine::Transform* point = spawnPoint_.Get();
  engine::SceneObject* copy = pool->Spawn(*original, &transform(),
                                          point != nullptr ? point->LocalPosition() : engine::Vec3(0.0f));
  if (copy == nullptr) return;
  if (auto* popup = copy->GetComponent<ExchangeResourceMessage>()) {
    popup->TryToShowMessage(message.itemIcon, message.itemCount);
  } else {
    engine::Log::Error("the resource pop-up '" + original->Name() + "' has no ExchangeResourceMessage");
    // The timed return to the pool is booked by TryToShowMessage, so a copy without that component
    // has to be given back here.
    pool->Despawn(*copy);
  }
}

void ExchangeResourceManager::Fields(engine::FieldVisitor& v) {
  v.Field("_resourcePanel", resourcePanel_);
  v.Field("_spawnPoint", spawnPoint_);
}
