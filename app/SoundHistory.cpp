/*
 * Moves newly played clips out of the audio record into a minute-stamped queue, whose front stays
 * the oldest as long as Collect is called with minutes that never go back.
 */
#include "app/SoundHistory.h"

#include "engine/audio/HeadlessAudioBackend.h"

namespace app {

void SoundHistory::Collect(engine::HeadlessAudioBackend& record, long long minute) {
  for (const engine::PlayRecord& r : record.Played()) played_.push_back({r.clip, minute});
  record.Clear();
  while (!played_.empty() && played_.front().minute < minute - 1) played_.pop_front();
}

std::vector<std::string> SoundHistory::LastMinute(long long minute) const {
  std::vector<std::string> names;
  for (const Played& p : played_) {
    if (p.minute >= minute - 1) names.push_back(p.clip);
  }
  return names;
}

}  // namespace app
