#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PasswordEncoder.h"
#include "engine/storage/Record.h"
#include "engine/storage/RecordReader.h"

namespace engine {

class WorkerPool;

struct SaveStoreOptions {
  // The password the records are encoded with: the build settings' "savePassword"
  // (data/build-settings.json). Files written under one password cannot be read under
  // another. Required; never logged.
  std::string password;

  // The persistent data folder; made when missing.
  std::filesystem::path folder;
  // Helper threads for batch commits; -1 picks one fewer than the cores, at most 7.
  int helperThreads = -1;
  // Flush every write to disk. Only a benchmark measuring the cost of the flushes turns it
  // off: without it a crash can lose or empty records, and a save is not all or nothing.
  bool flush = true;
  // Told of each step of every save (tests stop a save midway with it). Steps after the
  // journal's commit may be told on a helper thread.
  AtomicFile::Observer observer;
};

// The save-file store: one record per key, one file per record, named by the key (no
// extension) in the persistent data folder. A file holds
//   Base64(salt || IV || Rijndael-256-CBC(Base64(compact JSON of the record)))
// (see PasswordEncoder and Record.h). Main thread only; a save spreads its work over a few
// helper threads itself.
//
// Each key's salt, and the cipher key derived from it and the password (PBKDF2, nearly all of
// an encoding's cost), is drawn at the key's first save of the store's life and kept in memory
// for the later saves of that key; every write still draws a fresh initialisation vector, so
// no two files are alike. Another key, another store (the next run) or a changed password
// draws a new salt. Loading a file that carries the key's kept salt reuses its key too.
//
// Keys are file names: a key that is empty, holds a path separator or a NUL character, is "."
// or "..", or is one of the store's own names (the journal, temporary files), is refused with
// an error and touches no file. Record files are read only when they are regular files (never
// a FIFO, never through a symbolic link) of at most kMaxRecordBytes.
//
// A save is all or nothing, whatever moment the process or the machine stops at, and it is
// on disk when it returns. Before it returns, a save only encodes the records that changed and
// writes them all, in one piece, to the commit journal, with one flush to disk: that is the
// save's commit. Its record files are then put in place on the helper threads while the game
// goes on: each written to a temporary file and flushed, the temporary files renamed over the
// records, the folder flushed, and the journal emptied. Until then every read of the store
// (Load, Exists) answers with the committed records; the next save, a Delete, a changed
// password and the store's end wait for the helpers, and so does WaitForFlushes, after which
// the record files are in their places on disk (what code reading the folder itself needs).
// A store opened on the folder finishes what a stopped save left: a complete journal is rolled
// forward (its records written again), an incomplete one (cut short, or failing its check) is
// dropped, so the save before it stands, and left-over temporary files are removed. A record
// that could not be put in place (logged) stays committed: its journal is kept, reads answer
// with it, and the next save writes it again, in its own journal.
//
// What one save does on disk, in order: the journal written and flushed (before it returns;
// on the store's first save the folder is flushed too, for the journal's name); then, on the
// helpers, one temporary file per changed record written and flushed, the renames, one flush
// of the folder, the journal's first bytes zeroed and flushed. A save that changes nothing
// touches no file.
//
// Unchanged records: the store remembers, for each key, the JSON of the record file it last
// wrote durably (its save committed and every file of it flushed) or read back whole, with
// the file's identity and first bytes (AtomicFile::IsVersion). A save of a record whose JSON is the same, while
// the file is still that one, leaves the file as it is: it already holds the record, durably.
// Any other file under the key (written or replaced by anyone else, removed, kept aside as
// damaged), a failed save, a changed password or a Delete makes the next save write it again.
//
// Damage: a record that cannot be decoded or parsed, whose root is null or not of the
// record's kind, that holds none of the record's members, or with a member of the wrong kind
// or outside the range its field list declares, is logged as an error and loads as its
// default (a damaged member keeps its default, the rest loads); its file is copied aside as
// key + ".damaged" (unless a file of that name is already there, which is never replaced) and
// otherwise left where it is (so Exists stays true) until the next save of that key replaces
// it. An owner that finds a loaded value the game cannot hold reports it with ReportDamaged,
// with the same effect. Records that fail to decrypt under the store's password are told
// once, plainly, as a changed password (see PasswordMismatch()).
//
// Batches: every Save between BeginBatch and CommitBatch, by whichever caller, waits in memory
// (reads see it); the outermost commit writes all of them as one save. Batches nest.
//
// Errors: run time: a refused key or a failed write gives false, logged, and the earlier record
// stays; a damaged record logs an error and loads as its default; no password throws
// std::invalid_argument (a programmer's mistake).
class SaveStore {
 public:
  // Throws std::invalid_argument when the options carry no password.
  explicit SaveStore(SaveStoreOptions options);
  // Commits a batch left open.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Stores `record` under `key`, replacing any earlier one. False when the key is refused or
  // the write failed (logged; the earlier record stays). In a batch: true once queued.
  static constexpr size_t kMaxRecordBytes = 32u << 20;
  template <class T>
  bool Save(std::string_view key, const T& record) {
    if (!CheckKey(key, "save")) return false;
    return SaveJson(key, record::ToJson(record, key));
  }

  // The stored record; `defaultValue` when the key has no record (with a warning), when the
  // key is refused or when the record cannot be read (both logged as errors). Members missing
  // from the stored record, and damaged ones, keep their values in `defaultValue`; the places
  // of the damaged ones ("_itemsCounts[3]") go to `damagedPaths` when it is given.
  template <class T>
  T Load(std::string_view key, const T& defaultValue = T{},
         std::vector<std::string>* damagedPaths = nullptr) {
    std::optional<Loaded> loaded = LoadDocument(key);
    if (!loaded) return defaultValue;
    T out = defaultValue;
    std::vector<RecordProblem> problems;
    RecordReader root = loaded->document.Root(key, &problems);
    if (root.GetKind() == RecordReader::Kind::Null) {
      MarkDamaged(key, *loaded, "it is null");
      return defaultValue;
    }
    if constexpr (record::Record<T>) {
      if (root.GetKind() == RecordReader::Kind::Object && !record::HasAnyMember<T>(root)) {
        MarkDamaged(key, *loaded, "it holds none of the record's members");
        return defaultValue;
      }
    }
    if (!record::Read(root, out)) {
      MarkDamaged(key, *loaded, "it holds a value of another kind than the record");
      return defaultValue;
    }
    if (!problems.empty()) {
      std::string reason;
      for (const RecordProblem& p : problems) {
        reason += (reason.empty() ? "" : "; ") + p.path + " " + p.message;
        if (damagedPaths) damagedPaths->push_back(p.path);
      }
      MarkDamaged(key, *loaded, reason, /*restLoaded=*/true);
    }
    return out;
  }

  // A loaded record that its owner found damaged (a value the game cannot hold): logged as an
  // error and its file kept aside as key + ".damaged", as Load does for what it finds itself.
  void ReportDamaged(std::string_view key, std::string_view reason);
  // True once a record failed to decrypt under the store's password: the files were written
  // with another password (or their encrypted bytes are damaged).
  bool PasswordMismatch() const { return passwordMismatch_; }

  // True when the key has a record on disk (file or folder) or queued in the open batch.
  bool Exists(std::string_view key) const;
  // Removes the record's file (and drops it from an open batch). Only a file is removed: a
  // folder of that name is refused with an error. True when no record remains. The removal is
  // on disk when Delete returns, or, in a batch, when the batch commits (with one flush for
  // all the batch's removals, before its records are committed).
  bool Delete(std::string_view key);

  // Waits until the last save's record files are on disk in their places and its journal is
  // empty again (the next save, a Delete and the store's end wait for it themselves).
  void WaitForFlushes();

  // Forgets which record files hold which records: the next save writes every record
  // (benchmarks measure a save in which everything changed with it).
  void ForgetKnownFiles();
  // Records handed to saves outside a batch or in committed batches, and those of them written
  // (the rest were left as they were), since the store was made.
  struct Counts {
    uint64_t saved = 0;
    uint64_t written = 0;
  };
  Counts WriteCounts() const { return counts_; }

  void BeginBatch();
  // Writes the batch (when this ends the outermost one) as one save. False when it failed
  // (logged): then no record of the batch is written and every key keeps its previous file.
  bool CommitBatch();
  bool InBatch() const { return batchDepth_ > 0; }

  // An empty password is refused (std::invalid_argument).
  void SetPassword(std::string password);
  // Replaces the observer of the options (after the flushes of the last save).
  void SetObserver(AtomicFile::Observer observer);
  const std::filesystem::path& Folder() const { return options_.folder; }
  std::filesystem::path PathOf(std::string_view key) const { return options_.folder / key; }

  // Why a key is refused, or nullopt for a good key.
  static std::optional<std::string> KeyProblem(std::string_view key);

  // The record layer below the types: stores an already serialised JSON text.
  bool SaveJson(std::string_view key, std::string json);

 private:
  struct Pending {
    std::string key;
    std::string json;
  };
  struct Loaded {
    RecordDocument document;
    std::optional<std::string> fileText;  // nullopt for a record waiting in the batch
  };

  struct Background;
  // A record file as this store last wrote or read it (see "Unchanged records").
  struct OnDisk {
    std::string json;
    AtomicFile::Identity identity;
    std::string head;  // the file's first bytes: its salt and initialisation vector
  };
  static constexpr size_t kHeadBytes = 128;

  bool CheckKey(std::string_view key, std::string_view operation) const;
  std::optional<Loaded> LoadDocument(std::string_view key);
  void MarkDamaged(std::string_view key, const Loaded& loaded, std::string_view reason,
                   bool restLoaded = false);
  void KeepAside(std::string_view key, const std::string& fileText);
  bool WriteRecords(std::vector<Pending> records);
  // Writes the committed save's record files and puts them in place on the helper threads.
  void StartPuttingInPlace(std::shared_ptr<Background> background);
  // Takes what the last save's helpers did (WaitForFlushes, or at once when they are done).
  void Reap();
  void ReapIfDone();
  // Drops a key from the committed records not yet in place, and from the journal.
  bool ForgetCommitted(std::string_view key);
  // Flushes the folder, so the files removed are gone on disk.
  void FlushRemovals();

  // Finishes what a stopped save left in the folder.
  void Recover();
  void Observe(AtomicFile::Stage stage, const std::filesystem::path& path) const;
  std::filesystem::path JournalPath() const;
  void EnsureFolder();
  WorkerPool& Pool();

  SaveStoreOptions options_;
  // The password's encoder and each key's salt and derived key (see above); both replaced
  // with the password.
  std::unique_ptr<PasswordEncoder> encoder_;
  std::unordered_map<std::string, std::shared_ptr<const PasswordEncoder::SaltedKey>> keys_;
  std::unique_ptr<WorkerPool> pool_;
  std::shared_ptr<Background> background_;
  bool passwordMismatch_ = false;
  int batchDepth_ = 0;
  bool removalsToFlush_ = false;  // files removed in the open batch, not yet flushed
  std::vector<Pending> pending_;
  std::unordered_map<std::string, size_t> pendingIndex_;
  std::unordered_map<std::string, OnDisk> onDisk_;
  // Key to JSON of the records committed (in the journal on disk) whose files are not yet
  // known to be in place: being written by the helpers, or left by a failed write until the
  // next save puts them in place.
  std::unordered_map<std::string, std::string> committed_;
  bool journalEmpty_ = true;  // the journal on disk is known to be empty
  Counts counts_;
};

}  // namespace engine
