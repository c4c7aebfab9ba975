#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/services/NotificationService.h"

namespace engine {

// Local notifications on desktop: the schedule is kept in a file of the
// application's data folder (rewritten atomically after every change), so it
// survives restarts. Nothing is shown on screen: a notification that comes due
// while the game runs is logged and leaves the schedule; one that came due
// while the game was closed is dropped when the schedule is read. A file that
// cannot be read is logged, kept aside as "<file>.damaged" and replaced by an
// empty schedule.
//
//   {"nextId":3,"notifications":[{"id":1,"title":..,"text":..,"fireAt":<unix s>,
//     "smallIcon":..,"largeIcon":..,"customData":..},...]}
//
// Errors: run time: a damaged schedule is logged and kept aside (".damaged"); a schedule that
// cannot be saved is logged.
class DesktopNotificationService : public NotificationService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "notifications.json";

  DesktopNotificationService(MainThreadPoster poster, std::filesystem::path scheduleFile,
                             Clock clock = {});

  void Initialize() override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
  void OnFrame(float realSeconds) override;
  const std::filesystem::path& ScheduleFile() const { return file_; }

 protected:
  int Add(const LocalNotification& notification) override;

 private:
  void EnsureLoaded();
  void Load();
  bool Write();
  int64_t Now() const;
  // Removes what is due; true when anything was.
  bool TakeDue(bool logShown);

  std::filesystem::path file_;
  Clock clock_;
  bool loaded_ = false;
  int nextId_ = 1;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace engine
