#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Two sources mixed into eight output samples, against the sum worked by hand:
//   A: [0.4, -0.2, 0.6] at gain 0.5, not looped, one clip sample per output
//      sample: 0.2, -0.1, 0.3, then silence (it ends after its third sample).
//   B: [1, 0] at gain 0.25, looped, half a clip sample per output sample (a
//      clip at half the output rate), read with linear interpolation between
//      samples (the sample after the last is the first again):
//      positions 0, .5, 1, 1.5, 2=0, ... give 1, .5, 0, .5, 1, .5, 0, .5 -> x .25.
TEST(AudioMixerTest, TwoSourcesAddUpAsWorkedByHand) {
  const std::vector<float> a = {0.4f, -0.2f, 0.6f};
  const std::vector<float> b = {1.0f, 0.0f};
  std::vector<MixVoice> voices(2);
  voices[0] = MixVoice{a.data(), a.size(), 0.0, 1.0, 0.5f, false};
  voices[1] = MixVoice{b.data(), b.size(), 0.0, 0.5, 0.25f, true};
  std::vector<float> out(8, 99.0f);  // overwritten, not added to
  MixVoices(voices, out);

  const float expected[8] = {0.2f + 0.25f,  -0.1f + 0.125f, 0.3f + 0.0f, 0.125f,
                             0.25f,         0.125f,         0.0f,        0.125f};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
  EXPECT_TRUE(voices[0].finished);
  EXPECT_FALSE(voices[1].finished);
  EXPECT_NEAR(voices[1].position, 0.0, 1e-9);  // 8 x 0.5 = 4 = two whole loops

  // The next buffer goes on where this one stopped: the finished voice is
  // silent, the loop carries on.
  MixVoices(voices, out);
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i] - (i < 3 ? a[i] * 0.5f : 0.0f), 1e-6f);
}

TEST(AudioMixerTest, LoudSumsAreClippedAndPausedOrSilentVoicesBehave) {
  const std::vector<float> loud = {0.9f, -0.9f, 0.9f, -0.9f};
  std::vector<MixVoice> voices(3);
  voices[0] = MixVoice{loud.data(), loud.size(), 0.0, 1.0, 1.0f, false};
  voices[1] = MixVoice{loud.data(), loud.size(), 0.0, 1.0, 1.0f, false};
  voices[2] = MixVoice{loud.data(), loud.size(), 0.0, 1.0, 1.0f, false};
  voices[2].paused = true;
  std::vector<float> out(4);
  MixVoices(voices, out);
  EXPECT_EQ(out, (std::vector<float>{1.0f, -1.0f, 1.0f, -1.0f}));
  EXPECT_EQ(voices[2].position, 0.0);  // a paused voice holds its place

  // A voice at gain 0 (muted, or too far away) keeps time unheard.
  std::vector<MixVoice> silent = {MixVoice{loud.data(), loud.size(), 0.0, 1.0, 0.0f, false}};
  std::vector<float> two(2);
  MixVoices(silent, two);
  EXPECT_EQ(two, (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(silent[0].position, 2.0);
  MixVoices(silent, two);
  EXPECT_TRUE(silent[0].finished);
}

}  // namespace
}  // namespace engine
