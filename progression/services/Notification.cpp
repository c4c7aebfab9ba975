/*
 * Turns the reminder entries of the scene data into device notifications. ScheduleReminders
 * readies the service, clears the earlier notifications, then schedules the entries and counts the
 * accepted ones in scheduled_.
 */
#include "progression/services/Notification.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"

void Notification::NotificationData::Fields(engine::FieldVisitor& v) {
  v.Field("LocalCodeHeader", LocalCodeHeader);
  v.Field("LocalCodeDescription", LocalCodeDescription);
  v.Field("Hours", Hours);
}

void Notification::ScheduleReminders() {
  // Reset before the service lookup, so that a call that finds no service reports 0 and not the
  // count of an earlier call.
  scheduled_ = 0;
  engine::Services* services = engine::Services::Find();
  engine::NotificationService* notifications = services != nullptr ? services->FindNotifications() : nullptr;
  if (notifications == nullptr) {
    engine::Log::Warning("Notifications: no notification service; no reminders are scheduled");
    return;
  }
  notifications->Initialize();
  // What an earlier start scheduled is replaced, not added to.
  notifications->CancelAll();
  const engine::Localization& texts = engine::Localization::Shared();
  for (size_t i = 0; i < data_.size(); ++i) {
    const NotificationData& entry = data_[i];
    engine::LocalNotification n;
    n.title = texts.Get(entry.LocalCodeHeader);
    n.text = texts.Get(entry.LocalCodeDescription);
    n.delay = engine::LocalNotification::Delay(entry.Hours, 0, 0);
    n.smallIcon = SmallIcon;
    n.largeIcon = LargeIcon;
    // The number is the entry's place in data_, not a running count: if entry 0 is refused, entry
    // 1 still carries "Notification #1".
    n.customData = CustomDataPrefix + std::to_string(i);
    // Only a positive result counts as scheduled; a refused entry does not stop the ones after it.
    if (notifications->Schedule(n) > 0) ++scheduled_;
  }
}

void Notification::Fields(engine::FieldVisitor& v) { v.Field("_data", data_); }
