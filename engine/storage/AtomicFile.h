#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file writes that never leave a half-written file behind: the bytes go to a new
// temporary file in the target's folder, which is written in full and flushed to disk, then
// renamed over the target, and the folder is flushed so that the rename itself is durable.
// Whatever moment the process or the machine stops at, the target holds either its old bytes
// or its new ones.
//
// Errors: run time: false or an empty optional, with `error` saying why; nothing half-written is
// left behind.
class AtomicFile {
 public:
  // Points of a write, reported to an observer (used by tests to stop a write midway).
  // A save of the save-file store goes through JournalCommitted (before the save returns),
  // then, on its helper threads, TempWritten and TempFlushed (each record), Replaced (each
  // record), FolderFlushed and JournalCleared. A single file write goes through TempFlushed
  // and Replaced.
  enum class Stage {
    TempWritten,       // the temporary file holds every byte (not yet flushed)
    TempFlushed,       // the temporary file holds every byte and is on disk
    JournalCommitted,  // the save's journal is on disk: the save is committed
    Replaced,          // the temporary file has been renamed over the target
    FolderFlushed,     // the renames are on disk
    JournalCleared,    // the journal is empty again
    RemovalsFlushed,   // the files a store removed are gone on disk
  };
  using Observer = std::function<void(Stage, const std::filesystem::path& target)>;

  // What tells one version of a file from another without reading it: its inode, size and
  // time of the last write. A file written again in place, or replaced by another, has
  // another identity.
  struct Identity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const Identity&) const = default;
  };
  // True when `path` is a regular file (never through a symbolic link) of this identity whose
  // first bytes are `head`: still the version of the file that `identity` and `head` were
  // taken from. (Times are kept to the file system's clock tick; the head tells apart two
  // versions written within one tick.)
  static bool IsVersion(const std::filesystem::path& path, const Identity& identity,
                        std::string_view head);

  // A temporary file holding the new bytes, waiting to replace its target. It stays open
  // until Flush (a destroyed Prepared closes it but leaves the file: see Discard).
  struct Prepared {
    std::filesystem::path temp;
    std::filesystem::path target;
    int handle = -1;
    Identity identity;  // of the temporary file, which the target becomes

    Prepared() = default;
    Prepared(Prepared&& other) noexcept;
    Prepared& operator=(Prepared&& other) noexcept;
    ~Prepared();
  };

  // Files that a replace took the place of. Their storage is given back when the last handle
  // on them closes; the handles are kept here so that this (slow on some file systems) can
  // happen away from the caller, by Release().
  class Replaced {
   public:
    Replaced() = default;
    Replaced(Replaced&& other) noexcept;
    Replaced& operator=(Replaced&& other) noexcept;
    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;
    ~Replaced() { Release(); }
    void Release();

   private:
    friend class AtomicFile;
    std::vector<int> handles_;
  };

  // Writes `bytes` to a new temporary file beside `target` and starts writing it out to disk
  // without waiting. On failure nothing is left behind and `error` says why.
  static std::optional<Prepared> Prepare(const std::filesystem::path& target,
                                         std::string_view bytes, std::string* error);
  // Waits until the prepared file is on disk (unless `toDisk` is false, which only benchmarks
  // use) and closes it. On failure the temporary file is removed.
  static bool Flush(Prepared& prepared, bool toDisk, std::string* error);
  // Renames a flushed file over its target (the folder is not flushed: see FlushFolder). On
  // failure the temporary file is removed and the target is untouched.
  static bool Replace(const Prepared& prepared, Replaced* replaced, std::string* error);
  // Removes a prepared file that will not be used.
  static void Discard(Prepared& prepared);
  static bool FlushFolder(const std::filesystem::path& folder, std::string* error);

  // All the steps for one file.
  static bool Write(const std::filesystem::path& target, std::string_view bytes, bool flush,
                    std::string* error, const Observer& observer = {});
  // Writes `bytes` to `target` only when nothing of that name exists yet: an existing file is
  // never replaced (`written` tells which happened). False only when the write failed.
  static bool WriteIfAbsent(const std::filesystem::path& target, std::string_view bytes,
                            bool* written, std::string* error);

  // The whole content of a regular file; nullopt (with `error`) when it cannot be read, is not
  // a regular file (a FIFO is never waited on), is a symbolic link (never followed) or holds
  // more than `maxBytes`.
  // `identity`, when given, receives the identity of the file read.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error,
                                         size_t maxBytes = SIZE_MAX, Identity* identity = nullptr);
};

}  // namespace engine
