#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The samples of a PCM WAV file, mixed down to one channel, in [-1, 1].
struct WavSamples {
  std::vector<float> samples;
  int frequency = 0;  // samples per second
};

// Reads an uncompressed PCM WAV file of 8, 16 or 32-bit integer or 32-bit
// float samples and any channel count (channels are averaged). False with
// `error` for a missing, short or unsupported file; nothing is half-read.
bool ReadWav(const std::filesystem::path& file, WavSamples& out, std::string& error);

}  // namespace engine
