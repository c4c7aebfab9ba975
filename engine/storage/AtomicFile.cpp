/*
 * Replaces files by writing a temporary one beside the target and renaming it into place, so a
 * reader finds either the old content or the new, not a part of it. The steps run in the order
 * Prepare, Flush, Replace, FlushFolder; Write does them for one file, while separate calls let
 * several files share a stage. A Prepared owns the open descriptor between Prepare and Flush.
 * Identity ties a file to its device, inode, size and modification time, so that IsVersion can
 * later tell whether it is still the same.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {
namespace {

// Reads errno, so it must be called before any close or unlink that could change it. Returning
// false lets callers return its result directly.
bool Fail(std::string* error, std::string what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Flushes a file's data and what is needed to read it back.
int FlushData(int fd) {
#if defined(__linux__)
  return ::fdatasync(fd);
#else
  return ::fsync(fd);
#endif
}

AtomicFile::Identity IdentityFrom(const struct stat& info) {
  AtomicFile::Identity id;
  id.device = static_cast<uint64_t>(info.st_dev);
  id.inode = static_cast<uint64_t>(info.st_ino);
  id.size = static_cast<uint64_t>(info.st_size);
  // Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
  id.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return id;
}

// The generator is per thread, so no lock is needed. The name takes 5 + 16 characters and a
// terminator, 22 of the 32 bytes.
std::string TempName() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, ".tmp-%016llx", static_cast<unsigned long long>(generator()));
  return name;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped and retries
// when a signal interrupts it.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Compares the identity first, then at most the first 256 bytes of `head`; an empty `head` skips
// the content check. A file that cannot be opened or is too short for the comparison counts as a
// different version.
bool AtomicFile::IsVersion(const std::filesystem::path& path, const Identity& identity,
                           std::string_view head) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && IdentityFrom(info) == identity;
  if (same && !head.empty()) {
    char bytes[256];
    const size_t want = std::min(head.size(), sizeof bytes);
    same = ::pread(fd, bytes, want, 0) == static_cast<ssize_t>(want) &&
           std::memcmp(bytes, head.data(), want) == 0;
  }
  ::close(fd);
  return same;
}

AtomicFile::Replaced::Replaced(Replaced&& other) noexcept : handles_(std::move(other.handles_)) {
  // Emptying the source explicitly ensures that the same descriptors are not closed twice.
  other.handles_.clear();
}

AtomicFile::Replaced& AtomicFile::Replaced::operator=(Replaced&& other) noexcept {
  if (this != &other) {
    // The descriptors held so far must be closed before the list is overwritten, or they would
    // leak.
    Release();
    handles_ = std::move(other.handles_);
    other.handles_.clear();
  }
  return *this;
}

void AtomicFile::Replaced::Release() {
  for (int fd : handles_) ::close(fd);
  handles_.clear();
}

AtomicFile::Prepared::Prepared(Prepared&& other) noexcept
    : temp(std::move(other.temp)),
      target(std::move(other.target)),
      handle(other.handle),
      identity(other.identity) {
  // The source gives up the descriptor; otherwise both destructors would close the same number,
  // which might by then belong to another file.
  other.handle = -1;
}

AtomicFile::Prepared& AtomicFile::Prepared::operator=(Prepared&& other) noexcept {
  if (this != &other) {
    if (handle >= 0) ::close(handle);
    temp = std::move(other.temp);
    target = std::move(other.target);
    handle = other.handle;
    identity = other.identity;
    other.handle = -1;
  }
  return *this;
}

// Closes the descriptor only; the temporary file stays on disk unless Discard, Replace or a failed
// Flush has dealt with it.
AtomicFile::Prepared::~Prepared() {
  if (handle >= 0) ::close(handle);
}

std::optional<AtomicFile::Prepared> AtomicFile::Prepare(const std::filesystem::path& target,
                                                        std::string_view bytes,
                                                        std::string* error) {
  const std::filesystem::path folder = target.parent_path();
  Prepared prepared;
  prepared.target = target;
  int fd = -1;
  // Only a name collision is worth another try, up to eight in all; any other error ends the loop.
  // O_EXCL keeps an existing file from being opened and overwritten.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    // The temporary file shares the target's folder because rename cannot move a file between file
    // systems.
    prepared.temp = folder / TempName();
    fd = ::open(prepared.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Fail(error, "cannot create a temporary file in " + folder.string());
    return std::nullopt;
  }
  if (!WriteAll(fd, bytes)) {
    Fail(error, "cannot write " + prepared.temp.string());
    ::close(fd);
    ::unlink(prepared.temp.c_str());
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Fail(error, "cannot read back " + prepared.temp.string());
    ::close(fd);
    ::unlink(prepared.temp.c_str());
    return std::nullopt;
  }
  // Taken after the last write. A rename keeps inode, size and modification time, so this identity
  // also fits the target after Replace.
  prepared.identity = IdentityFrom(info);
#if defined(__linux__)
  // Start the write-out now, so that many files prepared one after another reach the disk
  // side by side and the later flush mostly finds them written.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  prepared.handle = fd;
  return prepared;
}

// Closes the handle whatever happens, so it is called once per Prepared. With `toDisk` false it
// only closes. On failure the temporary file is removed and nothing is left to replace with.
bool AtomicFile::Flush(Prepared& prepared, bool toDisk, std::string* error) {
  bool ok = true;
  if (toDisk && FlushData(prepared.handle) != 0) {
    ok = Fail(error, "cannot flush " + prepared.temp.string());
  }
  // An earlier flush error is kept rather than overwritten by the close error.
  if (::close(prepared.handle) != 0 && ok)
    ok = Fail(error, "cannot close " + prepared.temp.string());
  prepared.handle = -1;
  if (!ok) ::unlink(prepared.temp.c_str());
  return ok;
}

// Call it after Flush, so that the data is on disk before the target's name leads to it. A failed
// rename leaves the target as it was and removes the temporary file.
bool AtomicFile::Replace(const Prepared& prepared, Replaced* replaced, std::string* error) {
  int old = -1;
  if (replaced) {
    // Hold the file being replaced open, so that giving back its storage happens when the
    // handle is released rather than inside the rename. Never blocks (a FIFO opens at once
    // with O_NONBLOCK) and follows no link.
    old = ::open(prepared.target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  }
  if (::rename(prepared.temp.c_str(), prepared.target.c_str()) != 0) {
    Fail(error, "cannot rename over " + prepared.target.string());
    if (old >= 0) ::close(old);
    ::unlink(prepared.temp.c_str());
    return false;
  }
  // A target that did not exist or could not be opened leaves `old` at -1, and nothing is kept.
  if (old >= 0) replaced->handles_.push_back(old);
  return true;
}

// For a Prepared that will not be put in place, whether or not it has been flushed.
void AtomicFile::Discard(Prepared& prepared) {
  if (prepared.handle >= 0) ::close(prepared.handle);
  prepared.handle = -1;
  ::unlink(prepared.temp.c_str());
}

// A rename is recorded in the folder, so the folder needs its own fsync to make the new name last
// through a power loss. An empty path, from a target without a folder part, means the current
// folder.
bool AtomicFile::FlushFolder(const std::filesystem::path& folder, std::string* error) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open the folder " + folder.string());
  bool ok = ::fsync(fd) == 0;
  if (!ok) Fail(error, "cannot flush the folder " + folder.string());
  ::close(fd);
  return ok;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, bool flush,
                       std::string* error, const Observer& observer) {
  std::optional<Prepared> prepared = Prepare(target, bytes, error);
  if (!prepared || !Flush(*prepared, flush, error)) return false;
  if (observer) observer(Stage::TempFlushed, target);
  if (!Replace(*prepared, nullptr, error)) return false;
  if (observer) observer(Stage::Replaced, target);
  // A failure here is reported although the target already holds the new content.
  return !flush || FlushFolder(target.parent_path(), error);
}

bool AtomicFile::WriteIfAbsent(const std::filesystem::path& target, std::string_view bytes,
                               bool* written, std::string* error) {
  *written = false;
  std::optional<Prepared> prepared = Prepare(target, bytes, error);
  if (!prepared || !Flush(*prepared, true, error)) return false;
  // A hard link puts the file in place only if the name is free, in one step.
  const int linked = ::link(prepared->temp.c_str(), target.c_str());
  // Saved at once, because the unlink that follows may change errno.
  const int linkError = errno;
  ::unlink(prepared->temp.c_str());
  if (linked != 0) {
    // A name already taken is not an error: the result is true with `*written` still false.
    if (linkError == EEXIST) return true;
    errno = linkError;
    return Fail(error, "cannot create " + target.string());
  }
  *written = true;
  return FlushFolder(target.parent_path(), error);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error,
                                            size_t maxBytes, Identity* identity) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) {
      if (error) *error = path.string() + " is a symbolic link, which is not followed";
      return std::nullopt;
    }
    Fail(error, "cannot open " + path.string());
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Fail(error, "cannot read " + path.string());
    ::close(fd);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    if (error) *error = path.string() + " is not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  // Refuses by the reported size before allocating; a file of exactly maxBytes is accepted.
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  content.resize(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  for (;;) {
    // A full buffer does not prove the end of the file, so it grows and reads again. A 100-byte
    // file fills 100 bytes, grows to 4196, then reads 0 and stops.
    if (filled == content.size()) content.resize(content.size() + 4096);
    ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot read " + path.string());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
    if (filled > maxBytes) {  // it grew while being read
      if (error) *error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return std::nullopt;
    }
  }
  if (identity) {
    // The size and the time of the last write as they are now that every byte is read.
    struct stat after {};
    *identity = IdentityFrom(::fstat(fd, &after) == 0 ? after : info);
  }
  ::close(fd);
  // Cuts off the unused part of the buffer, also when the file shrank during the read.
  content.resize(filled);
  return content;
}

}  // namespace engine
