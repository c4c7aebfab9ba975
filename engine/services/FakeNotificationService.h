#pragma once

#include <vector>

#include "engine/services/NotificationService.h"

namespace engine {

// Local notifications for tests: records what was scheduled and cancelled.
class FakeNotificationService : public NotificationService {
 public:
  using NotificationService::NotificationService;

  void Initialize() override { ++initializeCalls_; }
  void CancelAll() override {
    ++cancelAllCalls_;
    scheduled_.clear();
  }
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }

  int InitializeCalls() const { return initializeCalls_; }
  int CancelAllCalls() const { return cancelAllCalls_; }
  // Every notification ever scheduled, in order (cancelling keeps them here).
  const std::vector<LocalNotification>& History() const { return history_; }

 protected:
  int Add(const LocalNotification& notification) override {
    history_.push_back(notification);
    ScheduledNotification s;
    s.id = nextId_++;
    s.notification = notification;
    s.fireAtUnixSeconds = notification.delay.count();  // relative: the fake has no clock
    scheduled_.push_back(s);
    return s.id;
  }

 private:
  int initializeCalls_ = 0;
  int cancelAllCalls_ = 0;
  int nextId_ = 1;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<LocalNotification> history_;
};

}  // namespace engine
