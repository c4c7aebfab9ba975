#include "engine/storage/SaveStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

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

// A committed save whose record files are being put in place on the helper threads, after the
// save has returned: each file written to a temporary file and flushed (side by side), then
// the renames, the folder's flush and the journal emptied (by the last job done).
struct SaveStore::Background {
  struct File {
    std::string key;
    std::string text;
    std::optional<AtomicFile::Prepared> prepared;  // written and flushed, waiting for its rename
    bool inPlace = false;                          // renamed over the record
  };
  std::vector<File> files;

  std::mutex mutex;
  std::condition_variable finished;
  bool durable = false;        // every file in place and the folder flushed (final once done)
  bool journalCleared = false;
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
  bool Done() {
    std::lock_guard lock(mutex);
    return done;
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
  WaitForFlushes();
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
  if (!background_) return;
  background_->Wait();
  Reap();
}

void SaveStore::ReapIfDone() {
  if (background_ && background_->Done()) Reap();
}

void SaveStore::Reap() {
  std::shared_ptr<Background> background = std::move(background_);
  background_.reset();
  // Records in place and on disk are known from now on; the others stay committed (their
  // journal is kept) and go into the next save's journal again.
  for (Background::File& file : background->files) {
    auto it = committed_.find(file.key);
    if (it == committed_.end()) continue;
    if (background->durable && file.inPlace) {
      onDisk_[file.key] = OnDisk{std::move(it->second), file.prepared->identity,
                                 file.text.substr(0, kHeadBytes)};
      committed_.erase(it);
    }
  }
  journalEmpty_ = background->journalCleared;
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
  if (SaveJournal::IsEmpty(*bytes)) {
    journalEmpty_ = true;
    return;
  }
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
  journalEmpty_ = SaveJournal::Clear(journal, &error);
  if (!journalEmpty_) Log::Error("Save store: " + error);
}

void SaveStore::ForgetKnownFiles() {
  WaitForFlushes();
  onDisk_.clear();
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
  // (An absolute path holds a separator too.)
  if (key.find_first_of("/\\") != std::string_view::npos) return "the key holds a path separator";
  if (key.starts_with(kTempPrefix) || key == SaveJournal::kFileName) {
    return "the key is a name the store keeps for itself";
  }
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
  WaitForFlushes();
  // Records of an earlier save that are committed but could not be put in place: the journal
  // that is about to be written over holds them, so this save's journal holds them again.
  size_t carriedFrom = records.size();
  if (!committed_.empty()) {
    std::unordered_set<std::string> saving;
    for (const Pending& record : records) saving.insert(record.key);
    for (const auto& [key, json] : committed_) {
      if (!saving.contains(key)) records.push_back({key, json});
    }
  }
  if (records.empty()) return true;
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
  std::vector<std::optional<std::string>> texts(count);
  std::vector<std::string> errors(count);
  // Left out of the save: the file already holds the record (see "Unchanged records").
  std::vector<char> unchanged(count, 0);
  // Taken by a folder, a FIFO or any other kind of entry than a record file: the whole save
  // fails, and no record file is touched.
  std::vector<char> taken(count, 0);
  // Only what has to reach the disk before the save returns is done here: deciding what
  // changed and encoding it. No record file is touched until the journal is on disk.
  auto prepare = [&](size_t i) {
    const std::filesystem::path path = PathOf(records[i].key);
    if (i < carriedFrom) {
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
    }
    if (!keys[i]) keys[i] = encoder.NewKey(&errors[i]);
    if (!keys[i]) return;
    texts[i] = EncodeRecord(encoder, *keys[i], records[i].json, &errors[i]);
  };
  // Encrypting is most of the work: side by side when there are several records.
  if (count == 1) {
    prepare(0);
  } else {
    Pool().ParallelFor(count, prepare);
  }
  for (size_t i = 0; i < count; ++i) {
    if (keys[i]) keys_.try_emplace(records[i].key, std::move(keys[i]));
  }
  for (size_t i = 0; i < count; ++i) {
    if (texts[i] || unchanged[i]) continue;
    Log::Error("Save record \"" + records[i].key + "\" was not written (" +
               (taken[i] ? std::string("its name is taken by a folder or another kind of entry")
                         : errors[i]) +
               "); no record of this save is written, the previous ones are kept");
    return false;
  }
  // What is left to write.
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (unchanged[i]) continue;
    if (kept != i) {
      records[kept] = std::move(records[i]);
      texts[kept] = std::move(texts[i]);
    }
    ++kept;
  }
  counts_.saved += carriedFrom;
  counts_.written += kept;
  count = kept;
  records.resize(count);
  texts.resize(count);
  if (count == 0) return true;
  // Until this save is on disk, what it replaces is no longer known to be there.
  for (const Pending& record : records) onDisk_.erase(record.key);

  if (!options_.flush) {
    // Benchmarks only: put every file in place at once, without the journal or any flush.
    auto replaced = std::make_shared<AtomicFile::Replaced>();
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
      std::optional<AtomicFile::Prepared> file = AtomicFile::Prepare(PathOf(records[i].key), *texts[i], &errors[i]);
      ok = file && AtomicFile::Flush(*file, false, &errors[i]) &&
           AtomicFile::Replace(*file, replaced.get(), &errors[i]) && ok;
    }
    Pool().Post([replaced] { replaced->Release(); });
    return ok;
  }

  // The commit: every record's text in the journal, on disk with one flush.
  auto background = std::make_shared<Background>();
  background->files.resize(count);
  for (size_t i = 0; i < count; ++i) {
    background->files[i].key = records[i].key;
    background->files[i].text = std::move(*texts[i]);
  }
  std::vector<SaveJournal::EntryView> entries;
  entries.reserve(count);
  for (const Background::File& file : background->files) entries.push_back({file.key, file.text});
  std::string error;
  bool madeJournal = false;
  if (!SaveJournal::Write(JournalPath(), SaveJournal::EncodeViews(entries), &madeJournal, &error) ||
      (madeJournal && !AtomicFile::FlushFolder(options_.folder, &error))) {
    Log::Error("Save store: the save was not written (" + error +
               "); the previous records are kept");
    // A journal cut short must not be taken for this save at the next start. What the journal
    // held before stays committed in memory and goes into the next save's journal.
    journalEmpty_ = SaveJournal::Clear(JournalPath(), &error);
    return false;
  }
  journalEmpty_ = false;
  Observe(AtomicFile::Stage::JournalCommitted, JournalPath());
  // Committed: reads are answered from memory until the files are in place.
  for (Pending& record : records) committed_[record.key] = std::move(record.json);
  StartPuttingInPlace(std::move(background));
  return true;
}

void SaveStore::StartPuttingInPlace(std::shared_ptr<Background> background) {
  background_ = background;
  auto finish = [this, background] {
    std::string error;
    bool allInPlace = true;
    for (Background::File& file : background->files) {
      if (!file.prepared) {
        allInPlace = false;
        continue;
      }
      if (AtomicFile::Replace(*file.prepared, nullptr, &error)) {
        file.inPlace = true;
        Observe(AtomicFile::Stage::Replaced, file.prepared->target);
      } else {
        allInPlace = false;
        Log::Error("Save record \"" + file.key + "\" could not be put in place (" + error +
                   "); the save is kept in its journal and completed when the game next starts");
      }
    }
    bool durable = allInPlace;
    if (durable && !AtomicFile::FlushFolder(options_.folder, &error)) {
      durable = false;
      Log::Error("Save store: " + error + "; the save stays in its journal");
    }
    bool cleared = false;
    if (durable) {
      Observe(AtomicFile::Stage::FolderFlushed, options_.folder);
      cleared = SaveJournal::Clear(JournalPath(), &error);
      if (cleared) {
        Observe(AtomicFile::Stage::JournalCleared, JournalPath());
      } else {
        Log::Error("Save store: " + error);
      }
    }
    {
      std::lock_guard lock(background->mutex);
      background->durable = durable;
      background->journalCleared = cleared;
    }
    background->Finish();
  };
  // One hand-over to the helpers (waking each of them from here would hold up the caller);
  // the helper that takes it shares the files out to the others.
  Pool().Post([this, background, finish] {
    Pool().ParallelFor(background->files.size(), [&](size_t i) {
      Background::File& file = background->files[i];
      std::string error;
      std::optional<AtomicFile::Prepared> prepared =
          AtomicFile::Prepare(PathOf(file.key), file.text, &error);
      if (prepared) {
        Observe(AtomicFile::Stage::TempWritten, prepared->target);
        if (AtomicFile::Flush(*prepared, true, &error)) {
          Observe(AtomicFile::Stage::TempFlushed, prepared->target);
        } else {
          prepared.reset();
        }
      }
      if (!prepared) {
        Log::Error("Save record \"" + file.key + "\" could not be written (" + error +
                   "); the save is kept in its journal and completed when the game next starts");
      }
      file.prepared = std::move(prepared);
    });
    finish();
  });
}

std::optional<SaveStore::Loaded> SaveStore::LoadDocument(std::string_view key) {
  if (!CheckKey(key, "load")) return std::nullopt;
  if (auto it = pendingIndex_.find(std::string(key)); it != pendingIndex_.end()) {
    std::optional<RecordDocument> doc = RecordDocument::Parse(pending_[it->second].json);
    if (doc) return Loaded{std::move(*doc), std::nullopt};
    Log::Error("Save record \"" + std::string(key) + "\" waiting in the batch is not JSON");
    return std::nullopt;
  }
  ReapIfDone();
  if (auto it = committed_.find(std::string(key)); it != committed_.end()) {
    // Committed, its file not yet in place: the record as it was saved.
    std::optional<RecordDocument> doc = RecordDocument::Parse(it->second);
    if (doc) return Loaded{std::move(*doc), std::nullopt};
    Log::Error("Save record \"" + std::string(key) + "\" being put in place is not JSON");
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
  WaitForFlushes();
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
  if (loaded.fileText) {
    KeepAside(key, *loaded.fileText);
    return;
  }
  // Read from the committed save: its file is kept aside once it is in place.
  if (pendingIndex_.contains(std::string(key)) || !committed_.contains(std::string(key))) return;
  WaitForFlushes();
  std::string error;
  std::optional<std::string> file = AtomicFile::Read(PathOf(key), &error, kMaxRecordBytes);
  if (file) KeepAside(key, *file);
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
  if (pendingIndex_.contains(std::string(key)) || committed_.contains(std::string(key))) return true;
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
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::regular && type != std::filesystem::file_type::symlink) {
    Log::Error("Save store: refused to delete \"" + Printable(key) +
               "\": it is not a record file (a folder or another kind of entry)");
    return false;
  }
  if (!journalEmpty_ && !ForgetCommitted(key)) return false;
  if (type == std::filesystem::file_type::not_found) return true;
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

bool SaveStore::ForgetCommitted(std::string_view key) {
  // The journal still holds records that could not be put in place (or it could not be
  // emptied): without the key, it is written again or emptied first.
  committed_.erase(std::string(key));
  if (!committed_.empty()) {
    const bool written = WriteRecords({});
    WaitForFlushes();
    if (written) return true;
  } else {
    std::string error;
    journalEmpty_ = SaveJournal::Clear(JournalPath(), &error);
    if (journalEmpty_) return true;
    Log::Error("Save store: " + error);
  }
  Log::Error("Save store: cannot delete \"" + std::string(key) +
             "\": the save journal that holds it cannot be written");
  return false;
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
