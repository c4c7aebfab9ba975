#include "engine/storage/SaveStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/PasswordEncoder.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/WorkerPool.h"

namespace engine {
namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";
// Temporary files of the store's writes (and of every atomic write in the folder).
constexpr std::string_view kTempPrefix = ".tmp-";

// A key as it can be shown in a message: control characters written as \xNN.
std::string Printable(std::string_view key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : key) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string_view WithoutBom(std::string_view text) {
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
  return text;
}

// Compact JSON -> Base64 -> password encoder: the whole text of a record's file.
std::optional<std::string> EncodeRecord(const PasswordEncoder& encoder,
                                        const PasswordEncoder::SaltedKey& key,
                                        std::string_view json, std::string* error) {
  return encoder.Encode(Base64::Encode(json), key, error);
}

// `decryptFailed` tells a file whose outer layers are sound but which does not decrypt under
// the password: written with another password, or its encrypted bytes damaged.
std::optional<std::string> DecodeRecord(const PasswordEncoder& encoder, std::string_view file,
                                        const PasswordEncoder::SaltedKey* known,
                                        std::string* error, bool* decryptFailed) {
  *decryptFailed = false;
  std::optional<std::string> inner = encoder.Decode(WithoutBom(file), error, decryptFailed, known);
  if (!inner) return std::nullopt;
  std::optional<std::vector<uint8_t>> json = Base64::Decode(*inner);
  if (!json) {
    if (error) *error = "the decrypted text is not Base64 (damaged, or written with another password)";
    *decryptFailed = true;
    return std::nullopt;
  }
  return std::string(
      WithoutBom(std::string_view(reinterpret_cast<const char*>(json->data()), json->size())));
}

}  // namespace

// The flushes of the last save, done on a helper thread after the save has returned.
struct SaveStore::Background {
  std::mutex mutex;
  std::condition_variable finished;
  size_t left = 0;       // files still to flush
  bool durable = true;   // every file was put in place and flushed (final once done)
  bool done = false;

  void Finish() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
  }
};

SaveStore::SaveStore(SaveStoreOptions options) : options_(std::move(options)) {
  SetPassword(std::move(options_.password));
  EnsureFolder();
  Recover();
}

void SaveStore::SetPassword(std::string password) {
  if (password.empty()) {
    throw std::invalid_argument(
        "The save store needs a password (the build settings' \"savePassword\")");
  }
  options_.password = std::move(password);
  encoder_ = std::make_unique<PasswordEncoder>(options_.password);
  keys_.clear();
  onDisk_.clear();  // every record is written again under the new password
}

void SaveStore::SetObserver(AtomicFile::Observer observer) {
  WaitForFlushes();
  options_.observer = std::move(observer);
}

SaveStore::~SaveStore() {
  if (batchDepth_ > 0) {
    Log::Warning("Save store closed with a batch open; its records are written now");
    batchDepth_ = 1;
    CommitBatch();
  }
  WaitForFlushes();
}

void SaveStore::WaitForFlushes() {
  if (background_) {
    background_->Wait();
    // The files of a save that did not reach the disk in full are not known to be there.
    if (!background_->durable) onDisk_.clear();
    background_.reset();
  }
}

std::filesystem::path SaveStore::JournalPath() const {
  return options_.folder / SaveJournal::kFileName;
}

void SaveStore::Observe(AtomicFile::Stage stage, const std::filesystem::path& path) const {
  if (options_.observer) options_.observer(stage, path);
}

void SaveStore::Recover() {
  std::error_code ec;
  // Temporary files of writes that were stopped before they were put in place.
  int removed = 0;
  for (auto it = std::filesystem::directory_iterator(options_.folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(kTempPrefix) && it->symlink_status(ec).type() == std::filesystem::file_type::regular) {
      std::error_code removeError;
      if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
  }
  if (removed > 0) {
    Log::Warning("Save store: removed " + std::to_string(removed) +
                 " temporary file(s) left by a write that was stopped");
  }

  const std::filesystem::path journal = JournalPath();
  const auto type = std::filesystem::symlink_status(journal, ec).type();
  if (type == std::filesystem::file_type::not_found) return;
  std::string error;
  std::optional<std::string> bytes = AtomicFile::Read(journal, &error);
  if (!bytes) {
    Log::Error("Save store: the save journal cannot be read (" + error + ")");
    return;
  }
  if (SaveJournal::IsEmpty(*bytes)) return;
  std::optional<std::vector<SaveJournal::Entry>> entries = SaveJournal::Decode(*bytes);
  if (!entries) {
    Log::Warning("Save store: the last save was stopped before it was complete; the save before it is kept");
  } else {
    int failed = 0;
    for (const SaveJournal::Entry& entry : *entries) {
      if (KeyProblem(entry.key)) {
        ++failed;
        continue;
      }
      if (!AtomicFile::Write(PathOf(entry.key), entry.text, true, &error)) {
        ++failed;
        Log::Error("Save store: the record \"" + entry.key +
                   "\" of the stopped save could not be put in place (" + error + ")");
      }
    }
    Log::Warning("Save store: the last save was stopped after it was committed; its " +
                 std::to_string(entries->size() - static_cast<size_t>(failed)) +
                 " record(s) were put in place from its journal");
  }
  if (!SaveJournal::Clear(journal, &error)) Log::Error("Save store: " + error);
}

WorkerPool& SaveStore::Pool() {
  if (!pool_) {
    int helpers =
        options_.helperThreads >= 0 ? options_.helperThreads : WorkerPool::DefaultHelpers();
    pool_ = std::make_unique<WorkerPool>(helpers);
  }
  return *pool_;
}

void SaveStore::EnsureFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory(options_.folder, ec)) return;
  std::filesystem::create_directories(options_.folder, ec);
  if (ec) {
    Log::Error("Save store: cannot make the folder " + options_.folder.string() + ": " +
               ec.message());
  }
}

std::optional<std::string> SaveStore::KeyProblem(std::string_view key) {
  if (key.empty()) return "the key is empty";
  if (key == "." || key == "..") return "the key names a folder";
  if (key.find('\0') != std::string_view::npos) return "the key holds a NUL character";
  if (key.find_first_of("/\\") != std::string_view::npos) return "the key holds a path separator";
  if (key.starts_with(kTempPrefix) || key == SaveJournal::kFileName) {
    return "the key is a name the store keeps for itself";
  }
  if (std::filesystem::path(key).is_absolute()) return "the key is an absolute path";
  return std::nullopt;
}

bool SaveStore::CheckKey(std::string_view key, std::string_view operation) const {
  std::optional<std::string> problem = KeyProblem(key);
  if (!problem) return true;
  Log::Error("Save store: refused to " + std::string(operation) + " \"" + Printable(key) +
             "\": " + *problem);
  return false;
}

bool SaveStore::SaveJson(std::string_view key, std::string json) {
  if (!CheckKey(key, "save")) return false;
  if (batchDepth_ > 0) {
    auto [it, added] = pendingIndex_.try_emplace(std::string(key), pending_.size());
    if (added) {
      pending_.push_back({std::string(key), std::move(json)});
    } else {
      pending_[it->second].json = std::move(json);
    }
    return true;
  }
  std::vector<Pending> one;
  one.push_back({std::string(key), std::move(json)});
  return WriteRecords(std::move(one));
}

void SaveStore::BeginBatch() {
  ++batchDepth_;
}

bool SaveStore::CommitBatch() {
  if (batchDepth_ == 0) {
    Log::Warning("Save store: CommitBatch without BeginBatch");
    return true;
  }
  if (--batchDepth_ > 0) return true;
  if (removalsToFlush_) FlushRemovals();
  std::vector<Pending> records = std::move(pending_);
  pending_.clear();
  pendingIndex_.clear();
  return WriteRecords(std::move(records));
}

bool SaveStore::WriteRecords(std::vector<Pending> records) {
  if (records.empty()) return true;
  WaitForFlushes();
  EnsureFolder();
  const PasswordEncoder& encoder = *encoder_;
  size_t count = records.size();
  // The keys drawn earlier in the run; the missing ones are drawn side by side below.
  std::vector<std::shared_ptr<const PasswordEncoder::SaltedKey>> keys(count);
  std::vector<const OnDisk*> known(count, nullptr);
  for (size_t i = 0; i < count; ++i) {
    if (auto it = keys_.find(records[i].key); it != keys_.end()) keys[i] = it->second;
    if (auto it = onDisk_.find(records[i].key); it != onDisk_.end()) known[i] = &it->second;
  }
  std::vector<std::string> texts(count);
  std::vector<std::optional<AtomicFile::Prepared>> prepared(count);
  std::vector<std::string> errors(count);
  // Left out of the save: the file already holds the record (see "Unchanged records").
  std::vector<char> unchanged(count, 0);
  // Taken by a folder, a FIFO or any other kind of entry than a record file: the whole save
  // fails, and no record file is touched.
  std::vector<char> taken(count, 0);
  auto prepare = [&](size_t i) {
    const std::filesystem::path path = PathOf(records[i].key);
    if (known[i] != nullptr && known[i]->json == records[i].json &&
        AtomicFile::IsVersion(path, known[i]->identity, known[i]->head)) {
      unchanged[i] = 1;
      return;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        errors[i] = std::strerror(errno);
        return;
      }
    } else if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
      taken[i] = 1;
      return;
    }
    if (!keys[i]) keys[i] = encoder.NewKey(&errors[i]);
    if (!keys[i]) return;
    std::optional<std::string> text = EncodeRecord(encoder, *keys[i], records[i].json, &errors[i]);
    if (!text) return;
    prepared[i] = AtomicFile::Prepare(path, *text, &errors[i]);
    if (prepared[i]) {
      texts[i] = std::move(*text);
      Observe(AtomicFile::Stage::TempWritten, prepared[i]->target);
    }
  };
  // Encrypting is most of the work: side by side when there are several records. Temporary
  // files stay open until they are flushed, so a long save goes in slices to bound the handles.
  constexpr size_t kSlice = 64;
  const bool sliced = count > kSlice;
  if (count == 1) {
    prepare(0);
  } else {
    for (size_t first = 0; first < count; first += kSlice) {
      const size_t n = std::min(kSlice, count - first);
      Pool().ParallelFor(n, [&](size_t i) { prepare(first + i); });
      if (sliced) {
        for (size_t i = first; i < first + n; ++i) {
          if (prepared[i] && !AtomicFile::Flush(*prepared[i], false, &errors[i])) prepared[i].reset();
        }
      }
    }
  }
  for (size_t i = 0; i < count; ++i) {
    if (keys[i]) keys_.try_emplace(records[i].key, std::move(keys[i]));
  }
  auto discardAll = [&] {
    for (auto& p : prepared) {
      if (p) AtomicFile::Discard(*p);
    }
  };
  for (size_t i = 0; i < count; ++i) {
    if (prepared[i] || unchanged[i]) continue;
    Log::Error("Save record \"" + records[i].key + "\" was not written (" +
               (taken[i] ? std::string("its name is taken by a folder or another kind of entry")
                         : errors[i]) +
               "); no record of this save is written, the previous ones are kept");
    discardAll();
    return false;
  }
  // What is left to write.
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (unchanged[i]) continue;
    if (kept != i) {
      records[kept] = std::move(records[i]);
      texts[kept] = std::move(texts[i]);
      prepared[kept] = std::move(prepared[i]);
    }
    ++kept;
  }
  counts_.saved += count;
  counts_.written += kept;
  count = kept;
  records.resize(count);
  texts.resize(count);
  prepared.resize(count);
  errors.assign(count, std::string());
  if (count == 0) return true;
  // Until this save is on disk, what it replaces is no longer known to be there.
  for (const Pending& record : records) onDisk_.erase(record.key);

  auto replaced = std::make_shared<AtomicFile::Replaced>();
  if (!options_.flush) {
    // Benchmarks only: put every file in place without the journal or any flush.
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
      if (!sliced) AtomicFile::Flush(*prepared[i], false, &errors[i]);
      ok = AtomicFile::Replace(*prepared[i], replaced.get(), &errors[i]) && ok;
    }
    Pool().Post([replaced] { replaced->Release(); });
    return ok;
  }

  // The commit: every record's text in the journal, on disk with one flush.
  std::vector<std::string> heads(count);
  for (size_t i = 0; i < count; ++i) heads[i] = texts[i].substr(0, kHeadBytes);
  std::vector<SaveJournal::Entry> entries(count);
  for (size_t i = 0; i < count; ++i) entries[i] = {records[i].key, std::move(texts[i])};
  std::string error;
  bool madeJournal = false;
  if (!SaveJournal::Write(JournalPath(), SaveJournal::Encode(entries), &madeJournal, &error) ||
      (madeJournal && !AtomicFile::FlushFolder(options_.folder, &error))) {
    Log::Error("Save store: the save was not written (" + error +
               "); the previous records are kept");
    discardAll();
    SaveJournal::Clear(JournalPath(), &error);
    return false;
  }
  Observe(AtomicFile::Stage::JournalCommitted, JournalPath());

  // Committed: the files go in place without waiting for the disk. They count as known once
  // they are flushed (an incomplete flush forgets them: see WaitForFlushes).
  bool allReplaced = true;
  for (size_t i = 0; i < count; ++i) {
    if (AtomicFile::Replace(*prepared[i], replaced.get(), &errors[i])) {
      Observe(AtomicFile::Stage::Replaced, prepared[i]->target);
      onDisk_[records[i].key] =
          OnDisk{std::move(records[i].json), prepared[i]->identity, std::move(heads[i])};
      continue;
    }
    allReplaced = false;
    prepared[i].reset();
    Log::Error("Save record \"" + records[i].key + "\" could not be put in place (" + errors[i] +
               "); the save is kept in its journal and completed when the game next starts");
  }

  // Then, away from the caller and side by side: each file to disk; the last one done flushes
  // the renames, empties the journal and gives back the storage of the replaced files. The
  // next save waits for it.
  auto background = std::make_shared<Background>();
  background->left = count;
  background->durable = allReplaced;
  background_ = background;
  auto files = std::make_shared<std::vector<std::optional<AtomicFile::Prepared>>>(std::move(prepared));
  auto finish = [this, replaced, background] {
    std::string error;
    bool durable = background->durable;
    if (durable && !AtomicFile::FlushFolder(options_.folder, &error)) {
      durable = false;
      Log::Error("Save store: " + error + "; the save stays in its journal");
    }
    {
      std::lock_guard lock(background->mutex);
      background->durable = durable;
    }
    if (durable) {
      Observe(AtomicFile::Stage::FolderFlushed, options_.folder);
      if (SaveJournal::Clear(JournalPath(), &error)) {
        Observe(AtomicFile::Stage::JournalCleared, JournalPath());
      } else {
        Log::Error("Save store: " + error);
      }
    }
    replaced->Release();
    background->Finish();
  };
  for (size_t i = 0; i < count; ++i) {
    Pool().Post([this, files, i, background, finish] {
      std::optional<AtomicFile::Prepared>& file = (*files)[i];
      if (file) {
        std::string error;
        const std::filesystem::path target = file->target;
        const bool flushed = file->handle >= 0 ? AtomicFile::Flush(*file, true, &error)
                                               : AtomicFile::FlushPath(target, &error);
        if (flushed) {
          Observe(AtomicFile::Stage::Flushed, target);
        } else {
          Log::Error("Save store: " + error + "; the save stays in its journal");
          std::lock_guard lock(background->mutex);
          background->durable = false;
        }
      }
      bool last;
      {
        std::lock_guard lock(background->mutex);
        last = --background->left == 0;
      }
      if (last) finish();
    });
  }
  return allReplaced;
}

std::optional<SaveStore::Loaded> SaveStore::LoadDocument(std::string_view key) {
  if (!CheckKey(key, "load")) return std::nullopt;
  if (auto it = pendingIndex_.find(std::string(key)); it != pendingIndex_.end()) {
    std::optional<RecordDocument> doc = RecordDocument::Parse(pending_[it->second].json);
    if (doc) return Loaded{std::move(*doc), std::nullopt};
    Log::Error("Save record \"" + std::string(key) + "\" waiting in the batch is not JSON");
    return std::nullopt;
  }
  const std::filesystem::path path = PathOf(key);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    Log::Warning("The specified identifier (" + std::string(key) +
                 ") does not exists. please use Exists () to check for existent before calling "
                 "Load.\nreturning the default(T) instance.");
    return std::nullopt;
  }
  std::string error;
  AtomicFile::Identity identity;
  std::optional<std::string> file = AtomicFile::Read(path, &error, kMaxRecordBytes, &identity);
  if (!file) {
    Log::Error("Save record \"" + std::string(key) + "\" cannot be read (" + error +
               "); its default is used");
    return std::nullopt;
  }
  bool decryptFailed = false;
  const auto known = keys_.find(std::string(key));
  std::optional<std::string> json =
      DecodeRecord(*encoder_, *file, known != keys_.end() ? known->second.get() : nullptr, &error,
                   &decryptFailed);
  if (decryptFailed && !passwordMismatch_) {
    passwordMismatch_ = true;
    Log::Error(
        "Save store: the save records cannot be decrypted with this build's save password. If "
        "\"savePassword\" in the build settings was changed, set it back to read the earlier "
        "saves; every record that cannot be read is kept aside as its key + \".damaged\"");
  }
  std::optional<RecordDocument> doc;
  if (json) doc = RecordDocument::Parse(*json, &error);
  if (!doc) {
    Log::Error("Save record \"" + std::string(key) + "\" is damaged (" + error +
               "); its default is used");
    KeepAside(key, *file);
    return std::nullopt;
  }
  onDisk_[std::string(key)] = OnDisk{std::move(*json), identity, file->substr(0, kHeadBytes)};
  return Loaded{std::move(*doc), std::move(file)};
}

void SaveStore::ReportDamaged(std::string_view key, std::string_view reason) {
  if (!CheckKey(key, "report")) return;
  onDisk_.erase(std::string(key));
  Log::Error("Save record \"" + std::string(key) + "\" is damaged (" + std::string(reason) + ")");
  if (pendingIndex_.contains(std::string(key))) return;
  std::string error;
  std::optional<std::string> file = AtomicFile::Read(PathOf(key), &error, kMaxRecordBytes);
  if (file) KeepAside(key, *file);
}

void SaveStore::MarkDamaged(std::string_view key, const Loaded& loaded, std::string_view reason,
                            bool restLoaded) {
  Log::Error("Save record \"" + std::string(key) + "\" is damaged (" + std::string(reason) + "); " +
             (restLoaded ? "those values keep their defaults, the rest is loaded"
                         : "its default is used"));
  if (loaded.fileText) KeepAside(key, *loaded.fileText);
}

void SaveStore::KeepAside(std::string_view key, const std::string& fileText) {
  // A damaged file is replaced by the next save of its key, whatever that save holds.
  onDisk_.erase(std::string(key));
  const std::filesystem::path aside = PathOf(std::string(key) + std::string(kDamagedSuffix));
  std::string error;
  bool written = false;
  if (AtomicFile::WriteIfAbsent(aside, fileText, &written, &error)) {
    Log::Error("Save record \"" + std::string(key) + "\": " +
               (written ? "a copy of the damaged file is kept as \""
                        : "an earlier copy is already kept as \"") +
               aside.filename().string() + "\"");
  } else {
    Log::Error("Save record \"" + std::string(key) +
               "\": the damaged file could not be kept aside (" + error + ")");
  }
}

bool SaveStore::Exists(std::string_view key) const {
  if (!CheckKey(key, "look up")) return false;
  if (pendingIndex_.contains(std::string(key))) return true;
  std::error_code ec;
  return std::filesystem::exists(PathOf(key), ec);
}

bool SaveStore::Delete(std::string_view key) {
  if (!CheckKey(key, "delete")) return false;
  // A journal of an earlier save must not bring the record back after a crash.
  WaitForFlushes();
  if (auto it = pendingIndex_.find(std::string(key)); it != pendingIndex_.end()) {
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(it->second));
    pendingIndex_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) pendingIndex_[pending_[i].key] = i;
  }
  onDisk_.erase(std::string(key));
  const std::filesystem::path path = PathOf(key);
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(path, ec).type();
  if (type == std::filesystem::file_type::not_found) return true;
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink) {
    Log::Error("Save store: refused to delete \"" + Printable(key) +
               "\": it is not a record file (a folder or another kind of entry)");
    return false;
  }
  if (!std::filesystem::remove(path, ec) && ec) {
    Log::Error("Save store: cannot delete \"" + std::string(key) + "\": " + ec.message());
    return false;
  }
  // In a batch the removal reaches the disk with the batch's commit, before its journal: a
  // crash before that may bring the record back, as if the batch had not begun.
  if (batchDepth_ > 0) {
    removalsToFlush_ = true;
    return true;
  }
  FlushRemovals();
  return true;
}

void SaveStore::FlushRemovals() {
  removalsToFlush_ = false;
  std::string error;
  if (!options_.flush) return;
  if (!AtomicFile::FlushFolder(options_.folder, &error)) {
    Log::Error("Save store: " + error);
    return;
  }
  Observe(AtomicFile::Stage::RemovalsFlushed, options_.folder);
}

}  // namespace engine
