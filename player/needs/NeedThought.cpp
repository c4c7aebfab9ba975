/*
 * Makes the player voice a thought when a need falls into one of three low bands. The four need
 * controllers all report to OnChangeNeed, which picks the band, and TryToThink then decides
 * whether the thought may be shown. Shown flags for each band and one timer for each need keep the
 * thoughts from repeating.
 */
#include "player/needs/NeedThought.h"

#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "player/PlayerManager.h"
#include "player/needs/EnergyController.h"
#include "player/needs/HungerController.h"
#include "player/needs/TemperatureController.h"

void NeedThought::Start() {
  // A timer of 0 reads as a message at time zero, so no thought appears until the minimum gap has
  // passed since the start of the clock.
  messageShowedTimers_.fill(0.0f);
  isMessageOnStartShowed_.fill(false);
  isMessageOnMiddleShowed_.fill(false);
  isMessageOnEmptyShowed_.fill(false);
}

void NeedThought::OnChangeNeed(NeedType type, float value) {
  const int index = static_cast<int>(type);
  // The type indexes the flag arrays here and the key table later, so an unknown one has to stop
  // at this point.
  if (index < 0 || index >= NeedCount) return;
  // The lowest band is tested first, so one change leads to at most one thought.
  if (value < EmptyLimitToShowNeedMessage) {
    TryToThink(type, LimitType::Empty, isMessageOnEmptyShowed_);
  } else if (value < MiddleLimitToShowNeedMessage) {
    TryToThink(type, LimitType::Middle, isMessageOnMiddleShowed_);
  } else if (value < StartLimitToShowNeedMessage) {
    TryToThink(type, LimitType::Start, isMessageOnStartShowed_);
  } else if (value > HighLimitValueToClearMessageFlag) {
    // Only the start flag is cleared on recovery; the middle and empty flags stay set until Start
    // runs again. Values between the start limit and this one change nothing, which stops a need
    // hovering at the limit from repeating its thought.
    isMessageOnStartShowed_[index] = false;
  }
}

void NeedThought::TryToThink(NeedType type, LimitType limit, std::array<bool, NeedCount>& shown) {
  const int index = static_cast<int>(type);
  if (shown[index]) return;
  const float now = static_cast<float>(engine::Time::UnscaledTimeSinceStart());
  // The timer is shared by the need's three bands. Returning before the flag is set leaves a
  // held-back thought to be tried again at the next change in its band.
  if (now - messageShowedTimers_[index] < MinimumTimeBetweenMessages) return;
  shown[index] = true;
  messageShowedTimers_[index] = now;
  if (PlayerManager* player = PlayerManager::Instance()) player->Thought(Localize(ThoughtKey(type, limit)));
}

LocalizationIDs NeedThought::ThoughtKey(NeedType type, LimitType limit) {
  using L = LocalizationIDs;
  // Rows follow the numbers of NeedType and columns those of LimitType, so reordering either enum
  // means reordering this table.
  static constexpr L keys[NeedCount][3] = {
      {L::Thought_ImFrozen50, L::Thought_ImFrozen25, L::Thought_ImFrozen5},
      {L::Thought_ImTired50, L::Thought_ImTired25, L::Thought_ImTired5},
      {L::Thought_ImDehydrated50, L::Thought_ImDehydrated25, L::Thought_ImDehydrated5},
      {L::Thought_ImHungry50, L::Thought_ImHungry25, L::Thought_ImHungry5},
  };
  return keys[static_cast<int>(type)][static_cast<int>(limit)];
}

void NeedThought::SetEvents() {
  if (auto* c = temperature_.Get()) c->OnChangeNeed.Add(this, &NeedThought::OnChangeNeed);
  if (auto* c = energy_.Get()) c->OnChangeNeed.Add(this, &NeedThought::OnChangeNeed);
  if (auto* c = hunger_.Get()) c->OnChangeNeed.Add(this, &NeedThought::OnChangeNeed);
  if (auto* c = thirst_.Get()) c->OnChangeNeed.Add(this, &NeedThought::OnChangeNeed);
}

// Flags and timers are kept, so subscribing again does not repeat thoughts already shown.
void NeedThought::ClearEvents() {
  if (auto* c = temperature_.Get()) c->OnChangeNeed.Remove(this, &NeedThought::OnChangeNeed);
  if (auto* c = energy_.Get()) c->OnChangeNeed.Remove(this, &NeedThought::OnChangeNeed);
  if (auto* c = hunger_.Get()) c->OnChangeNeed.Remove(this, &NeedThought::OnChangeNeed);
  if (auto* c = thirst_.Get()) c->OnChangeNeed.Remove(this, &NeedThought::OnChangeNeed);
}

// A reference may stay empty; that need then simply gives no thoughts.
void NeedThought::Fields(engine::FieldVisitor& v) {
  v.Field("_temperature", temperature_);
  v.Field("_energy", energy_);
  v.Field("_hunger", hunger_);
  v.Field("_thirst", thirst_);
}
