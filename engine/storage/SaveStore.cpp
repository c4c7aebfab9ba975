#include "engine/storage/SaveStore.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/PasswordEncoder.h"
#include "engine/storage/WorkerPool.h"

namespace engine {
namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";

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
std::optional<std::string> EncodeRecord(const PasswordEncoder& encoder, std::string_view json,
                                        std::string* error) {
  return encoder.Encode(Base64::Encode(json), error);
}

std::optional<std::string> DecodeRecord(const PasswordEncoder& encoder, std::string_view file,
                                        std::string* error) {
  std::optional<std::string> inner = encoder.Decode(WithoutBom(file), error);
  if (!inner) return std::nullopt;
  std::optional<std::vector<uint8_t>> json = Base64::Decode(*inner);
  if (!json) {
    if (error) *error = "the decrypted text is not Base64";
    return std::nullopt;
  }
  return std::string(
      WithoutBom(std::string_view(reinterpret_cast<const char*>(json->data()), json->size())));
}

}  // namespace

SaveStore::SaveStore(SaveStoreOptions options) : options_(std::move(options)) {
  SetPassword(std::move(options_.password));
  EnsureFolder();
}

void SaveStore::SetPassword(std::string password) {
  if (password.empty()) {
    throw std::invalid_argument(
        "The save store needs a password (the build settings' \"savePassword\")");
  }
  options_.password = std::move(password);
}

SaveStore::~SaveStore() {
  if (batchDepth_ > 0) {
    Log::Warning("Save store closed with a batch open; its records are written now");
    batchDepth_ = 1;
    CommitBatch();
  }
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
  std::vector<Pending> records = std::move(pending_);
  pending_.clear();
  pendingIndex_.clear();
  return WriteRecords(std::move(records));
}

bool SaveStore::WriteRecords(std::vector<Pending> records) {
  if (records.empty()) return true;
  EnsureFolder();
  const PasswordEncoder encoder(options_.password);
  const size_t count = records.size();
  std::vector<std::optional<AtomicFile::Prepared>> prepared(count);
  std::vector<std::string> errors(count);

  auto prepare = [&](size_t i) {
    std::optional<std::string> text = EncodeRecord(encoder, records[i].json, &errors[i]);
    if (text) prepared[i] = AtomicFile::Prepare(PathOf(records[i].key), *text, &errors[i]);
  };
  auto flush = [&](size_t i) {
    if (!prepared[i]) return;
    if (!AtomicFile::Flush(*prepared[i], options_.flush, &errors[i])) {
      prepared[i].reset();
    } else if (options_.observer) {
      options_.observer(AtomicFile::Stage::TempFlushed, prepared[i]->target);
    }
  };
  // Encrypt and write every temporary file, then wait until all are on disk: side by side
  // when there are several, so that the writes to disk overlap. Files stay open between the
  // two steps, so a long batch goes in slices to bound the open handles.
  if (count == 1) {
    prepare(0);
    flush(0);
  } else {
    constexpr size_t kSlice = 64;
    for (size_t first = 0; first < count; first += kSlice) {
      const size_t n = std::min(kSlice, count - first);
      Pool().ParallelFor(n, [&](size_t i) { prepare(first + i); });
      Pool().ParallelFor(n, [&](size_t i) { flush(first + i); });
    }
  }

  // Only when every file is on disk, put them in place.
  bool allWritten = true;
  bool anyReplaced = false;
  auto replaced = std::make_shared<AtomicFile::Replaced>();
  for (size_t i = 0; i < count; ++i) {
    if (prepared[i] && AtomicFile::Replace(*prepared[i], replaced.get(), &errors[i])) {
      anyReplaced = true;
      if (options_.observer) options_.observer(AtomicFile::Stage::Replaced, prepared[i]->target);
      continue;
    }
    allWritten = false;
    Log::Error("Save record \"" + records[i].key + "\" was not written (" + errors[i] +
               "); its previous file is kept");
  }
  if (anyReplaced && options_.flush) {
    std::string error;
    if (!AtomicFile::FlushFolder(options_.folder, &error)) {
      allWritten = false;
      Log::Error("Save store: " + error);
    }
  }
  // Giving back the storage of the replaced files can take a while; a helper does it.
  Pool().Post([replaced] { replaced->Release(); });
  return allWritten;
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
  std::optional<std::string> file = AtomicFile::Read(path, &error);
  if (!file) {
    Log::Error("Save record \"" + std::string(key) + "\" cannot be read (" + error +
               "); its default is used");
    return std::nullopt;
  }
  std::optional<std::string> json = DecodeRecord(PasswordEncoder(options_.password), *file, &error);
  std::optional<RecordDocument> doc;
  if (json) doc = RecordDocument::Parse(*json, &error);
  if (!doc) {
    Log::Error("Save record \"" + std::string(key) + "\" is damaged (" + error +
               "); its default is used");
    KeepAside(key, *file);
    return std::nullopt;
  }
  return Loaded{std::move(*doc), std::move(file)};
}

void SaveStore::MarkDamaged(std::string_view key, const Loaded& loaded, std::string_view reason) {
  Log::Error("Save record \"" + std::string(key) + "\" is damaged (" + std::string(reason) +
             "); its default is used");
  if (loaded.fileText) KeepAside(key, *loaded.fileText);
}

void SaveStore::KeepAside(std::string_view key, const std::string& fileText) {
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
  if (auto it = pendingIndex_.find(std::string(key)); it != pendingIndex_.end()) {
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(it->second));
    pendingIndex_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) pendingIndex_[pending_[i].key] = i;
  }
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
  std::string error;
  if (options_.flush && !AtomicFile::FlushFolder(options_.folder, &error)) {
    Log::Error("Save store: " + error);
  }
  return true;
}

}  // namespace engine
