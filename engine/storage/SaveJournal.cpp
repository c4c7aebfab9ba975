/*
 * Turns key and text records into one block of bytes closed by a CRC, and keeps that block at the
 * start of a file. EncodeViews builds the bytes that Write puts on disk; at the next start IsEmpty
 * and then Decode judge what is read back, and Clear makes the file count as empty. No state is
 * kept between calls. Neither Write nor Clear truncates, so a short journal may be followed by the
 * tail of a longer one, which the length field lets Decode ignore.
 */
#include "engine/storage/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kMagic = "FBSJ";
constexpr uint32_t kVersion = 1;

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Moves `at` only on success. Its position is tested before the subtraction, which would wrap if
// `at` lay past the end.
bool GetU32(std::string_view bytes, size_t& at, uint32_t& v) {
  if (at > bytes.size() || bytes.size() - at < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  at += 4;
  return true;
}

// Reads errno, so it has to run before ::close or another call can change it.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

int OpenJournal(const std::filesystem::path& file, bool* madeFile, std::string* error) {
  *madeFile = false;
  // O_NONBLOCK keeps a FIFO without a reader from hanging the open; O_NOFOLLOW refuses a symbolic
  // link.
  int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // O_EXCL makes the open fail if the file has appeared meanwhile, so `madeFile` is true only
    // when this call created it.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    *madeFile = fd >= 0;
  }
  if (fd < 0) {
    Fail(error, "cannot open the save journal " + file.string());
    return -1;
  }
  struct stat info {};
  // Checked on the descriptor, not the path, so the file examined is the one written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (error) *error = "the save journal " + file.string() + " is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

uint32_t SaveJournal::Crc32(std::string_view bytes) {
  // Eight bytes a step ("slicing by 8"): table k gives the CRC of a byte followed by k zero
  // bytes, so eight lookups replace eight dependent steps of the byte-at-a-time loop.
  static const std::array<std::array<uint32_t, 256>, 8> tables = [] {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i) {
      // Runs the previous table's CRC through one more zero byte.
      for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xff];
    }
    return t;
  }();
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t left = bytes.size();
  uint32_t crc = 0xffffffffu;
  while (left >= 8) {
    // The running CRC overlaps only the first four bytes; p[0] has seven bytes after it in the
    // step, hence table 7.
    const uint32_t low = crc ^ (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                uint32_t{p[3]} << 24);
    crc = tables[7][low & 0xff] ^ tables[6][(low >> 8) & 0xff] ^ tables[5][(low >> 16) & 0xff] ^
          tables[4][low >> 24] ^ tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^
          tables[0][p[7]];
    p += 8;
    left -= 8;
  }
  for (; left > 0; --left, ++p) crc = tables[0][(crc ^ *p) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

std::string SaveJournal::Encode(const std::vector<Entry>& entries) {
  std::vector<EntryView> views;
  views.reserve(entries.size());
  for (const Entry& e : entries) views.push_back({e.key, e.text});
  return EncodeViews(views);
}

std::string SaveJournal::EncodeViews(const std::vector<EntryView>& entries) {
  size_t size = kMagic.size() + 16;
  for (const EntryView& e : entries) size += 8 + e.key.size() + e.text.size();
  std::string out;
  out.reserve(size);
  out += kMagic;
  PutU32(out, kVersion);
  PutU32(out, 0);  // the length, filled in below
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const EntryView& e : entries) {
    PutU32(out, static_cast<uint32_t>(e.key.size()));
    PutU32(out, static_cast<uint32_t>(e.text.size()));
    out += e.key;
    out += e.text;
  }
  // The length counts the header and entries but not the CRC: one entry with a 3-byte key and
  // 5-byte text gives 16 + 8 + 8 = 32, in a journal of 36 bytes.
  std::string length;
  PutU32(length, static_cast<uint32_t>(out.size()));
  out.replace(kMagic.size() + 4, 4, length);
  // The CRC is computed before PutU32 appends, so it covers the final length field but not itself.
  PutU32(out, Crc32(out));
  return out;
}

bool SaveJournal::IsEmpty(std::string_view bytes) {
  // The explicit 4 is needed: built from the literal alone, the view would stop at the first NUL.
  return bytes.size() < 4 || bytes.substr(0, 4) == std::string_view("\0\0\0\0", 4);
}

std::optional<std::vector<SaveJournal::Entry>> SaveJournal::Decode(std::string_view bytes) {
  if (bytes.size() < kMagic.size() + 16 || bytes.substr(0, kMagic.size()) != kMagic) {
    return std::nullopt;
  }
  size_t at = kMagic.size();
  uint32_t version = 0;
  uint32_t length = 0;
  uint32_t count = 0;
  // The length must reach past the count and leave four bytes for the CRC. The size test above
  // keeps `bytes.size() - 4` from wrapping.
  if (!GetU32(bytes, at, version) || version != kVersion || !GetU32(bytes, at, length) ||
      length < at + 4 || length > bytes.size() - 4) {
    return std::nullopt;
  }
  const size_t end = length;
  size_t crcAt = end;
  uint32_t crc = 0;
  if (!GetU32(bytes, crcAt, crc) || crc != Crc32(bytes.substr(0, end))) return std::nullopt;
  if (!GetU32(bytes, at, count)) return std::nullopt;
  std::vector<Entry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t keyLength = 0;
    uint32_t textLength = 0;
    if (!GetU32(bytes, at, keyLength) || !GetU32(bytes, at, textLength)) return std::nullopt;
    // GetU32 is bounded by the whole buffer, not by `end`, so `at` may have run into the CRC. The
    // sum is taken in size_t because two u32 lengths can overflow 32 bits.
    if (at > end || end - at < static_cast<size_t>(keyLength) + textLength) return std::nullopt;
    Entry e;
    e.key.assign(bytes.substr(at, keyLength));
    e.text.assign(bytes.substr(at + keyLength, textLength));
    at += static_cast<size_t>(keyLength) + textLength;
    entries.push_back(std::move(e));
  }
  // Entries must fill the length exactly; leftover bytes mean the count disagrees with it.
  if (at != end) return std::nullopt;
  return entries;
}

bool SaveJournal::Write(const std::filesystem::path& file, std::string_view bytes, bool* madeFile,
                        std::string* error) {
  const int fd = OpenJournal(file, madeFile, error);
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    // A short write resumes at offset `done`; zero bytes written counts as failure, so the loop
    // cannot spin.
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = Fail(error, "cannot write the save journal " + file.string());
    else done += static_cast<size_t>(n);
  }
  if (ok && ::fdatasync(fd) != 0) ok = Fail(error, "cannot flush the save journal " + file.string());
  ::close(fd);
  return ok;
}

bool SaveJournal::Clear(const std::filesystem::path& file, std::string* error) {
  // Opened without O_CREAT, so clearing never makes a journal.
  int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    return Fail(error, "cannot open the save journal " + file.string());
  }
  // Overwriting the magic is enough: IsEmpty then holds, whatever follows.
  static constexpr char kZero[4] = {0, 0, 0, 0};
  bool ok = ::pwrite(fd, kZero, sizeof kZero, 0) == static_cast<ssize_t>(sizeof kZero) &&
            ::fdatasync(fd) == 0;
  if (!ok) Fail(error, "cannot empty the save journal " + file.string());
  ::close(fd);
  return ok;
}

}  // namespace engine
