#pragma once

#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// Local reminders that bring the player back: when its scene starts it
// starts the device's notification service, cancels what an earlier start
// scheduled (so each start leaves one set, never duplicates) and schedules
// one notification per entry of `_data`, in list order, `Hours` hours from
// now with its localised title and text, the icons "kelvane" (small) and
// "survival" (large) and the custom data "Notification #" + its index.
class Notification : public engine::Component {
 public:
  struct NotificationData {
    std::string LocalCodeHeader;       // localisation key of the title
    std::string LocalCodeDescription;  // localisation key of the text
    int Hours = 0;                     // delay from now

    void Fields(engine::FieldVisitor& v);
  };

  static constexpr const char* SmallIcon = "kelvane";
  static constexpr const char* LargeIcon = "survival";
  static constexpr const char* CustomDataPrefix = "Notification #";

  // Schedules the reminders now (what Start does). Entries with a negative
  // delay are refused by the service and logged.
  void ScheduleReminders();
  // Reminders this component scheduled at its start.
  int Scheduled() const { return scheduled_; }
  const std::vector<NotificationData>& Data() const { return data_; }

  void Start() override { ScheduleReminders(); }
  void Fields(engine::FieldVisitor& v);

 private:
  std::vector<NotificationData> data_;
  int scheduled_ = 0;
};
