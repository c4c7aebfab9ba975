/*
 * Turns the game clock into text: the time of day on each NewMinute event, and the time played
 * when the clock is tapped. Nothing is kept between updates; both paths read TimeSystem afresh and
 * do nothing without it.
 */
#include "core/TimeRepresentation.h"

#include "core/LocalizationIDs.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"

void TimeRepresentation::Start() {
  TimeSystem::NewMinute.Add(this, &TimeRepresentation::OnNewMinute);
  subscribed_ = true;
  // The clock reads right from the scene's first frame, not only after the
  // first minute has passed (a loaded save sets the time again).
  OnNewMinute(0);
}

void TimeRepresentation::OnDestroy() {
  // The flag limits the removal to a component whose Start has run.
  if (subscribed_) TimeSystem::NewMinute.Remove(this, &TimeRepresentation::OnNewMinute);
  subscribed_ = false;
}

std::string TimeRepresentation::Format(TimeFormat format, int hour, int minute) {
  using engine::format::TwoDigits;
  switch (format) {
    case TimeFormat::Long:
      return TwoDigits(hour) + ":" + TwoDigits(minute);
    case TimeFormat::Short: {
      // Hours 0 and 12 both leave remainder 0 but read as 12: hour 0 gives "12 AM", 12 gives "12
      // PM" and 15 gives "03 PM".
      const int twelve = hour % 12 == 0 ? 12 : hour % 12;
      return TwoDigits(twelve) + ":" + TwoDigits(minute) + (hour < 12 ? " AM" : " PM");
    }
  }
  engine::Log::Error("Not handled time format!");
  return {};
}

std::string TimeRepresentation::DescriptionText(int hoursSinceStart) {
  // A clock set before the start hour gives a negative count, shown as 0. A count of 50 reads as 2
  // days and 2 hours.
  const int hours = hoursSinceStart > 0 ? hoursSinceStart : 0;
  return Localize(LocalizationIDs::Menu_TimeWindow) + " " + std::to_string(hours / 24) +
         Localize(LocalizationIDs::Menu_Daysd) + " " + std::to_string(hours % 24) +
         Localize(LocalizationIDs::Menu_Hours);
}

// The event's minute is ignored because the hour is needed too.
void TimeRepresentation::OnNewMinute(int) {
  TimeSystem* clock = TimeSystem::Instance();
  engine::Text* text = text_.Get();
  if (clock == nullptr || text == nullptr) return;
  text->SetText(Format(format_, clock->ActiveHour(), clock->ActiveMinute()));
}

void TimeRepresentation::OnTimeViewClick() {
  if (!OnDescriptionClick.HasListeners()) return;
  TimeSystem* clock = TimeSystem::Instance();
  if (clock == nullptr) return;
  engine::Transform& where = text_ ? text_->transform() : transform();
  OnDescriptionClick.Invoke(where.Position(), DescriptionText(clock->GetHoursSinceStart()));
}

void TimeRepresentation::Fields(engine::FieldVisitor& v) {
  v.Field("_text", text_);
  v.Field("_format", format_);
}
