/*
 * Refuses a negative delay with a logged error and 0 before the subclass's Add sees it; zero
 * passes.
 */
#include "engine/services/NotificationService.h"

#include "engine/core/Log.h"

namespace engine {

int NotificationService::Schedule(const LocalNotification& notification) {
  if (notification.delay.count() < 0) {
    Log::Error("Notifications: \"" + notification.title +
               "\" was not scheduled: its delay is negative");
    return 0;
  }
  return Add(notification);
}

}  // namespace engine
