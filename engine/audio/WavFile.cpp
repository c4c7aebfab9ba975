/*
 * Loads the whole file into memory, walks its chunks to find the format and the sample data, and
 * then averages each frame's channels into one float. The format is checked only after the walk,
 * so the two chunks may come in either order. Each failure goes through an error message and a
 * false return.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Built byte by byte, low byte first, so alignment and the host's byte order do not matter: 10 00
// 00 00 in hex gives 16.
uint32_t U32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// 8-bit samples are unsigned with silence at 128, while the wider integers are signed: the 16-bit
// bytes 00 C0 read as -16384 and give -0.5.
float SampleAt(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
  }
  switch (bits) {
    case 8: return (float(p[0]) - 128.0f) / 128.0f;
    case 16: return float(int16_t(U16(p))) / 32768.0f;
    default: return float(int32_t(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

bool ReadWav(const std::filesystem::path& file, WavSamples& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open '" + file.string() + "'";
    return false;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  const auto fail = [&](const std::string& why) {
    error = "'" + file.string() + "' is not a usable WAV file: " + why;
    return false;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return fail("no RIFF/WAVE header");
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* data = nullptr;
  size_t dataSize = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    const size_t size = U32(chunk + 4);
    const size_t body = at + 8;
    // The loop condition guarantees body <= bytes.size(), so this subtraction cannot wrap, as
    // adding a huge size to an offset might.
    if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      bits = U16(chunk + 22);
      if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);  // extensible: the sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = size;
    }
    // Chunks start on even offsets: one at 12 with 5 data bytes has its body at 20 and a pad byte
    // at 25, so the next starts at 26.
    at = body + size + (size & 1);
  }
  if (format == 0 || data == nullptr) return fail("no format or no data chunk");
  const bool isFloat = format == 3;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 32)) && !(isFloat && bits == 32)) {
    return fail("only 8, 16 or 32-bit PCM and 32-bit float samples are read");
  }
  if (channels < 1 || rate < 1) return fail("no channels or no sample rate");
  const size_t frameBytes = size_t(bits / 8) * size_t(channels);
  // Whole frames only: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are ignored.
  const size_t frames = dataSize / frameBytes;
  WavSamples result;
  result.frequency = static_cast<int>(rate);
  result.samples.resize(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) {
      sum += SampleAt(data + f * frameBytes + size_t(c) * (bits / 8), bits, isFloat);
    }
    result.samples[f] = sum / float(channels);
  }
  // Assigned only on success, so a failed read leaves the caller's samples as they were.
  out = std::move(result);
  return true;
}

}  // namespace engine
