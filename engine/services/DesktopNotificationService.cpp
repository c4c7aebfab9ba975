/*
 * Keeps a list of pending notifications in memory and mirrors it to a JSON file. The file is read
 * once, on the first Initialize, Add or CancelAll, and from then on the list in memory is what
 * counts: a change edits it and rewrites the whole file. OnFrame drops entries whose time has
 * come, but it does not load the file, so nothing comes due until one of those calls has been
 * made. Times are whole Unix seconds taken from the clock given at construction.
 */
#include "engine/services/DesktopNotificationService.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

// An empty clock falls back to the system clock, so clock_ can always be called. The schedule file
// is not touched here.
DesktopNotificationService::DesktopNotificationService(MainThreadPoster poster,
                                                       std::filesystem::path scheduleFile,
                                                       Clock clock)
    : NotificationService(std::move(poster)),
      file_(std::move(scheduleFile)),
      clock_(clock ? std::move(clock) : Clock(&std::chrono::system_clock::now)) {}

int64_t DesktopNotificationService::Now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(clock_().time_since_epoch()).count();
}

void DesktopNotificationService::Initialize() {
  EnsureLoaded();
  // Entries that came due while the game was closed go without a log line, and the file is
  // rewritten only if some were dropped.
  if (TakeDue(false)) Write();
}

void DesktopNotificationService::EnsureLoaded() {
  if (loaded_) return;
  // Set before Load, so an unreadable file is tried once and not again on later calls.
  loaded_ = true;
  Load();
}

void DesktopNotificationService::Load() {
  std::error_code ec;
  // A missing file is not damage: the schedule stays empty and ids start at 1.
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScheduledNotification> entries;
  int nextId = 1;
  bool ok = static_cast<bool>(in) || in.eof();
  if (ok) {
    // With exceptions off, bad JSON gives a discarded value. The throw below sends it down the
    // same path as a missing key or a wrong type.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    try {
      if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error("not a JSON object");
      nextId = doc.at("nextId").get<int>();
      for (const nlohmann::json& e : doc.at("notifications")) {
        ScheduledNotification s;
        s.id = e.at("id").get<int>();
        s.fireAtUnixSeconds = e.at("fireAt").get<int64_t>();
        LocalNotification& n = s.notification;
        n.title = e.at("title").get<std::string>();
        n.text = e.at("text").get<std::string>();
        n.smallIcon = e.at("smallIcon").get<std::string>();
        n.largeIcon = e.at("largeIcon").get<std::string>();
        n.customData = e.at("customData").get<std::string>();
        // Keeps new ids above the stored ones: a nextId of 2 beside an entry with id 5 becomes 6.
        nextId = std::max(nextId, s.id + 1);
        entries.push_back(std::move(s));
      }
    } catch (const std::exception& e) {
      ok = false;
    }
  }
  if (!ok) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    std::filesystem::rename(file_, aside, ec);
    Log::Error("Notifications: the schedule " + file_.string() +
               " cannot be read; it was kept aside as " + aside.string() +
               " and the schedule starts empty");
    return;
  }
  // Reached only when every entry was read, so one bad entry never leaves half a schedule behind.
  scheduled_ = std::move(entries);
  nextId_ = std::max(1, nextId);
}

bool DesktopNotificationService::Write() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ScheduledNotification& s : scheduled_) {
    nlohmann::ordered_json e;
    e["id"] = s.id;
    e["title"] = s.notification.title;
    e["text"] = s.notification.text;
    e["fireAt"] = s.fireAtUnixSeconds;
    e["smallIcon"] = s.notification.smallIcon;
    e["largeIcon"] = s.notification.largeIcon;
    e["customData"] = s.notification.customData;
    list.push_back(std::move(e));
  }
  nlohmann::ordered_json doc;
  doc["nextId"] = nextId_;
  doc["notifications"] = std::move(list);
  std::string error;
  const std::string text =
      doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (!AtomicFile::Write(file_, text, /*flush=*/true, &error)) {
    Log::Error("Notifications: the schedule was not saved: " + error);
    return false;
  }
  return true;
}

int DesktopNotificationService::Add(const LocalNotification& notification) {
  EnsureLoaded();
  ScheduledNotification s;
  s.id = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_;
  // The largest int is never handed out, so this addition cannot overflow.
  nextId_ = s.id + 1;
  s.notification = notification;
  // The delay becomes an absolute time, which still holds after a restart: at 1000, a delay count
  // of 60 is stored as 1060.
  s.fireAtUnixSeconds = Now() + static_cast<int64_t>(notification.delay.count());
  scheduled_.push_back(std::move(s));
  Write();
  return scheduled_.back().id;
}

void DesktopNotificationService::CancelAll() {
  // Loading first keeps the stored nextId and stops a later load from bringing the cancelled
  // entries back.
  EnsureLoaded();
  scheduled_.clear();
  Write();
}

bool DesktopNotificationService::TakeDue(bool logShown) {
  const int64_t now = Now();
  const size_t before = scheduled_.size();
  std::erase_if(scheduled_, [&](const ScheduledNotification& s) {
    // An entry is due in the very second it names: with now at 100, a time of 100 is removed and
    // 101 stays.
    if (s.fireAtUnixSeconds > now) return false;
    if (logShown) Log::Info("Notification due: " + s.notification.title);
    return true;
  });
  return scheduled_.size() != before;
}

void DesktopNotificationService::OnFrame(float realSeconds) {
  if (!loaded_ || scheduled_.empty()) return;
  if (TakeDue(true)) Write();
}

}  // namespace engine
