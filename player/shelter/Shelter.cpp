/*
 * Runs a shelter's life from placement or saved record to collapse. Both entrances, Start and
 * OnPreloadShelter, end by subscribing to the hour and sleep events and joining the records. From
 * then on OnNewHour lowers the condition and passes its share to listeners, and at the end takes
 * the shelter out of all of it.
 */
#include "player/shelter/Shelter.h"

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/shelter/ShelterSaveSystem.h"
#include "player/shelter/ShelterSettings.h"
#include "player/shelter/ShelterView.h"

namespace {

engine::Transform* Inner(engine::Transform& root) { return root.ChildCount() > 0 ? root.GetChild(0) : nullptr; }

}  // namespace

void Shelter::Start() {
  // A preloaded shelter is already subscribed and recorded; going on would replace its loaded
  // condition with a fresh, intact record.
  if (isPreloadedShelter_) return;
  if (!view_) view_ = GetComponent<ShelterView>();
  data_ = ShelterData{};
  data_.Position = transform().Position();
  data_.Rotation = transform().EulerAngles();
  if (engine::Transform* inner = Inner(transform())) data_.InnerRotation = inner->LocalEulerAngles();
  Subscribe();
  if (ShelterSaveSystem* records = ShelterSaveSystem::Instance()) records->Add(this);
}

void Shelter::OnPreloadShelter(const ShelterData& data) {
  data_ = data;
  isPreloadedShelter_ = true;
  if (!view_) view_ = GetComponent<ShelterView>();
  transform().SetPosition(data.Position);
  transform().SetEulerAngles(data.Rotation);
  if (engine::Transform* inner = Inner(transform())) inner->SetLocalEulerAngles(data.InnerRotation);
  // Shown directly, because the view subscribes to OnChangeCondition in its own Start and may not
  // be listening yet.
  if (ShelterView* view = view_.Get()) view->Show(Condition());
  Subscribe();
  if (ShelterSaveSystem* records = ShelterSaveSystem::Instance()) records->Add(this);
}

void Shelter::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  TimeSystem::NewHour.Add(this, &Shelter::OnNewHour);
  SleepHandler::OnSleep.Add(this, &Shelter::OnSleep);
}

void Shelter::ClearEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  TimeSystem::NewHour.Remove(this, &Shelter::OnNewHour);
  SleepHandler::OnSleep.Remove(this, &Shelter::OnSleep);
}

void Shelter::OnNewHour(int) {
  const ShelterSettings* settings = settings_.Get();
  if (settings == nullptr) return;
  data_.Condition -= settings->ConditionLossOnTime;
  // With losses of 3 and 10, an hour awake takes 100 to 97 and an hour asleep takes it to 87.
  if (isSleep_) data_.Condition -= settings->ConditionLossOnSleep;
  OnChangeCondition.Invoke(Condition());
  if (data_.Condition > 0) return;
  engine::Log::Info("Уничтожаем укрытие");
  // The wreck is detached from the shelter here, so this has to come before the shelter is
  // switched off below.
  if (ShelterView* view = view_.Get()) view->ShowDestroyed();
  if (ShelterSaveSystem* records = ShelterSaveSystem::Instance()) records->Remove(this);
  ClearEvents();
  sceneObject().SetActive(false);
}

void Shelter::Fields(engine::FieldVisitor& v) {
  v.Field("_settings", settings_);
  v.Field("_view", view_);
}
