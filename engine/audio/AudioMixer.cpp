#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void MixOne(MixVoice& v, std::span<float> out) {
  if (v.samples == nullptr || v.count == 0) {
    v.finished = true;
    return;
  }
  const double end = static_cast<double>(v.count);
  for (float& o : out) {
    if (v.position >= end) {
      v.finished = true;
      return;
    }
    const size_t i = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(i));
    // The sample after the last is the first again for a loop, silence otherwise.
    const float next = i + 1 < v.count ? v.samples[i + 1] : (v.loop ? v.samples[0] : 0.0f);
    o += v.gain * (v.samples[i] + (next - v.samples[i]) * frac);
    v.position += v.step;
    if (v.loop && v.position >= end) v.position = std::fmod(v.position, end);
  }
  if (v.position >= end) v.finished = true;
}

}  // namespace

void MixVoices(std::span<MixVoice> voices, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (MixVoice& v : voices) {
    if (!v.paused && !v.finished && v.gain > 0.0f) {
      MixOne(v, out);
    } else if (!v.paused && !v.finished) {
      // Silent voices keep time, so they are where they should be when heard again.
      v.position += v.step * static_cast<double>(out.size());
      if (v.position >= static_cast<double>(v.count)) {
        if (v.loop && v.count > 0) {
          v.position = std::fmod(v.position, static_cast<double>(v.count));
        } else {
          v.finished = true;
        }
      }
    }
  }
  for (float& o : out) o = std::clamp(o, -1.0f, 1.0f);
}

}  // namespace engine
