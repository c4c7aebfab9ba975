// The window's audio output mixing one device buffer (512 samples, 23 ms at
// 22050 Hz) on its own thread: 4 and 16 voices of 1 s clips at another rate
// (so every sample is interpolated), half of them looped. Goal: well under
// 1 ms a buffer, so mixing never starves the device.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

void BM_MixBuffer(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  std::vector<float> clip(16000);
  for (size_t i = 0; i < clip.size(); ++i) clip[i] = std::sin(static_cast<float>(i) * 0.05f) * 0.3f;
  std::vector<engine::MixVoice> mix;
  for (int v = 0; v < voices; ++v) {
    engine::MixVoice m;
    m.samples = clip.data();
    m.count = clip.size();
    m.step = 16000.0 / 22050.0;
    m.gain = 0.2f;
    m.loop = v % 2 == 0;
    m.position = v * 1000.0;
    mix.push_back(m);
  }
  std::vector<float> out(512);
  for (auto _ : state) {
    for (engine::MixVoice& m : mix) {
      if (m.finished) m.finished = false, m.position = 0.0;
    }
    engine::MixVoices(mix, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixBuffer)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
