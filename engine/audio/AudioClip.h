#pragma once

#include <string>

namespace engine {

// A sound asset: its name and length in seconds. The samples are the output
// backend's business: `file` names a WAV file relative to the data folder
// (empty for a clip that is only timed, never heard).
struct AudioClip {
  std::string name;
  float length = 0.0f;
  int channels = 2;
  int frequency = 44100;
  std::string file{};
};

}  // namespace engine
