#pragma once

#include <deque>
#include <string>
#include <vector>

namespace engine {
class HeadlessAudioBackend;
}

namespace app {

// The clips a run started lately, by game minute: once a frame it takes
// what the audio record gained (and empties the record, so a long run keeps
// only its last minutes), stamped with the clock's minute count.
class SoundHistory {
 public:
  // Takes the record's new entries at game minute `minute` (minutes since
  // day 0, 00:00) and forgets what is older than the minute before it.
  void Collect(engine::HeadlessAudioBackend& record, long long minute);
  // The clip names, in the order they started, of the minute before
  // `minute` and of `minute` itself: the last full game minute and the part
  // of the next that the run reached.
  std::vector<std::string> LastMinute(long long minute) const;

 private:
  struct Played {
    std::string clip;
    long long minute = 0;
  };
  std::deque<Played> played_;
};

}  // namespace app
