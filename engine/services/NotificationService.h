#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

// A local notification to show after a delay.
struct LocalNotification {
  std::string title;
  std::string text;
  std::chrono::seconds delay{0};
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;

  static std::chrono::seconds Delay(int hours, int minutes, int seconds) {
    return std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
  }
};

struct ScheduledNotification {
  int id = 0;
  LocalNotification notification;
  int64_t fireAtUnixSeconds = 0;  // when it is due (UTC)
};

// The device's local notification service.
//
// Errors: run time: a refused notification gives 0 with an error logged.
class NotificationService : public Service {
 public:
  using Service::Service;

  virtual void Initialize() = 0;
  // Schedules one notification; returns its id (> 0), or 0 when refused (a
  // negative delay).
  int Schedule(const LocalNotification& notification);
  // Cancels every scheduled notification.
  virtual void CancelAll() = 0;
  // What is still to come, in scheduling order.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;

 protected:
  virtual int Add(const LocalNotification& notification) = 0;
};

}  // namespace engine
