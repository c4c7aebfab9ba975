#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/AtomicFile.h"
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
  // off: without it a crash can lose or empty records.
  bool flush = true;
  // Told of each step of every file write (tests stop a write midway with it).
  AtomicFile::Observer observer;
};

// The save-file store: one record per key, one file per record, named by the key (no
// extension) in the persistent data folder. A file holds
//   Base64(salt || IV || Rijndael-256-CBC(Base64(compact JSON of the record)))
// (see PasswordEncoder and Record.h). Main thread only; a batch commit spreads its work over
// a few helper threads itself.
//
// Keys are file names: a key that is empty, holds a path separator or a NUL character, or is
// "." or "..", is refused with an error and touches no file.
//
// Writes are atomic (AtomicFile): a crash mid-save leaves the previous record intact. A record
// that cannot be decoded or parsed is logged as an error and loads as its default; its file is
// copied aside as key + ".damaged" (unless a file of that name is already there, which is never
// replaced) and otherwise left where it is (so Exists stays true) until the next successful
// save of that key replaces it.
//
// Batches: every Save between BeginBatch and CommitBatch, by whichever caller, waits in memory
// (reads see it); the commit encrypts and writes all of them side by side, flushes every
// temporary file before renaming any, and returns once all are on disk. Batches nest; the
// outermost commit writes.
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
  template <class T>
  bool Save(std::string_view key, const T& record) {
    if (!CheckKey(key, "save")) return false;
    return SaveJson(key, record::ToJson(record, key));
  }

  // The stored record; `defaultValue` when the key has no record (with a warning), when the
  // key is refused or when the record cannot be read (both logged as errors). Members missing
  // from the stored record keep the defaults of T.
  template <class T>
  T Load(std::string_view key, const T& defaultValue = T{}) {
    std::optional<Loaded> loaded = LoadDocument(key);
    if (!loaded) return defaultValue;
    T out{};
    RecordReader root = loaded->document.Root(key);
    if (!record::Read(root, out)) {
      MarkDamaged(key, *loaded, "it holds a value of another kind than the record");
      return defaultValue;
    }
    return out;
  }

  // True when the key has a record on disk (file or folder) or queued in the open batch.
  bool Exists(std::string_view key) const;
  // Removes the record's file (and drops it from an open batch). Only a file is removed: a
  // folder of that name is refused with an error. True when no record remains.
  bool Delete(std::string_view key);

  void BeginBatch();
  // Writes the batch (when this ends the outermost one). False when any record failed: each
  // failure is logged and keeps that key's previous file; the others are written.
  bool CommitBatch();
  bool InBatch() const { return batchDepth_ > 0; }

  // An empty password is refused (std::invalid_argument).
  void SetPassword(std::string password);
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

  bool CheckKey(std::string_view key, std::string_view operation) const;
  std::optional<Loaded> LoadDocument(std::string_view key);
  void MarkDamaged(std::string_view key, const Loaded& loaded, std::string_view reason);
  void KeepAside(std::string_view key, const std::string& fileText);
  bool WriteRecords(std::vector<Pending> records);
  void EnsureFolder();
  WorkerPool& Pool();

  SaveStoreOptions options_;
  std::unique_ptr<WorkerPool> pool_;
  int batchDepth_ = 0;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, size_t> pendingIndex_;
};

}  // namespace engine
