/*
 * Checks ReadWav against WAV files assembled byte by byte. Wav lays out the header and chunks with
 * Put16 and Put32, Write stores the bytes as clip.wav in a temporary folder, and the tests compare
 * the samples or the refusal that come back. Write replaces the previous clip.wav, so a test reads
 * each file before writing the next.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Low byte first, as RIFF stores its numbers: 22050 (0x5622) becomes 22 56.
void Put16(std::string& s, uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); }
void Put32(std::string& s, uint32_t v) { Put16(s, uint16_t(v & 0xFFFF)), Put16(s, uint16_t(v >> 16)); }

// A PCM WAV file with a chunk the reader must skip before the data.
std::string Wav(int channels, int bits, uint32_t rate, const std::string& data) {
  std::string fmt;
  Put16(fmt, 1), Put16(fmt, uint16_t(channels)), Put32(fmt, rate);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
  Put32(fmt, rate * uint32_t(channels * bits / 8)), Put16(fmt, uint16_t(channels * bits / 8));
  Put16(fmt, uint16_t(bits));
  std::string body = "WAVE";
  body += "fmt ", Put32(body, uint32_t(fmt.size())), body += fmt;
  body += "LIST", Put32(body, 3), body += "abc", body += '\0';  // odd size: padded
  // No pad byte follows, even for the three bytes of the 8-bit test, so the reader has to accept
  // an odd last chunk.
  body += "data", Put32(body, uint32_t(data.size())), body += data;
  std::string file = "RIFF";
  Put32(file, uint32_t(body.size()));
  return file + body;
}

class WavFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes) {
    const auto path = folder.Path() / "clip.wav";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  testsupport::TempFolder folder;
};

TEST_F(WavFileTest, SixteenBitStereoIsMixedDownToOneChannel) {
  std::string data;
  // Two frames of left and right: (0.5 + 0) / 2 = 0.25 and (-1 - 1) / 2 = -1.
  for (int16_t v : {int16_t(16384), int16_t(0), int16_t(-32768), int16_t(-32768)}) Put16(data, uint16_t(v));
  WavSamples wav;
  std::string error;
  ASSERT_TRUE(ReadWav(Write(Wav(2, 16, 22050, data)), wav, error)) << error;
  EXPECT_EQ(wav.frequency, 22050);
  ASSERT_EQ(wav.samples.size(), 2u);
  EXPECT_FLOAT_EQ(wav.samples[0], 0.25f);
  EXPECT_FLOAT_EQ(wav.samples[1], -1.0f);
}

TEST_F(WavFileTest, EightBitSamplesAreCentredOn128) {
  WavSamples wav;
  std::string error;
  // The length is given because the last sample is a zero byte, which would end a plain C string.
  // (192 - 128) / 128 = 0.5.
  ASSERT_TRUE(ReadWav(Write(Wav(1, 8, 8000, std::string("\x80\xC0\x00", 3))), wav, error)) << error;
  ASSERT_EQ(wav.samples.size(), 3u);
  EXPECT_FLOAT_EQ(wav.samples[0], 0.0f);
  EXPECT_FLOAT_EQ(wav.samples[1], 0.5f);
  EXPECT_FLOAT_EQ(wav.samples[2], -1.0f);
}

TEST_F(WavFileTest, BadFilesAreRefusedWithAReasonAndLeaveTheOutputAlone) {
  std::string good = Wav(1, 16, 8000, std::string(4, '\0'));
  // Leaves one of the four data bytes that the chunk header promises.
  std::string truncated = good.substr(0, good.size() - 3);
  std::string adpcm = good;
  // The format tag follows 12 bytes of RIFF header and 8 of chunk header.
  adpcm[20] = 2;  // format 2: compressed
  const std::pair<std::string, std::string> cases[] = {
      {"not a wav", "no RIFF/WAVE header"},
      {truncated, "runs past the end"},
      {adpcm, "only 8, 16 or 32-bit PCM"},
  };
  for (const auto& [bytes, why] : cases) {
    WavSamples wav;
    // A marker value that a refused file must not overwrite.
    wav.frequency = 7;
    std::string error;
    EXPECT_FALSE(ReadWav(Write(bytes), wav, error));
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_EQ(wav.frequency, 7);
  }
  WavSamples wav;
  std::string error;
  EXPECT_FALSE(ReadWav(folder.Path() / "missing.wav", wav, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace engine
