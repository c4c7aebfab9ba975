#pragma once

#include <cstddef>
#include <span>

namespace engine {

// One sound being mixed: mono clip samples read from a fractional position.
struct MixVoice {
  const float* samples = nullptr;
  size_t count = 0;
  double position = 0.0;  // in clip samples
  // Clip samples per output sample: clip rate / output rate x |pitch|.
  double step = 1.0;
  float gain = 1.0f;   // source volume x listener volume x distance rolloff x one-shot scale
  bool loop = false;   // wraps at the end instead of finishing
  bool paused = false; // neither heard nor advanced
  bool finished = false;
};

// Mixes `voices` into `out` (mono, overwritten): each sample is the sum of
// every unpaused, unfinished voice's gain x its clip read with linear
// interpolation at its position, clipped to [-1, 1]. Positions advance by
// their step per output sample; a voice that is not looped is finished once
// it passes its last sample, a looped one wraps.
void MixVoices(std::span<MixVoice> voices, std::span<float> out);

}  // namespace engine
