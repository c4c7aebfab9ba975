#pragma once

#include <string>

namespace engine {

// A sound asset: its name and length in seconds (the samples are the output
// backend's business).
struct AudioClip {
  std::string name;
  float length = 0.0f;
  int channels = 2;
  int frequency = 44100;
};

}  // namespace engine
