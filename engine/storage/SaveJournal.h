#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The commit journal of the save-file store: one file in the save folder that holds, while a
// save is being put in place, every record file of that save (key and the file's whole text).
// Once the journal is on disk the save is committed: the record files may then be written
// without a flush each, since a start after a crash puts them in place again from the journal.
//
// Layout (integers little-endian):
//   "FBSJ" version:u32 length:u32 count:u32
//   count x { keyLength:u32 textLength:u32 key text }
//   crc32:u32 of the `length` bytes before it
// followed by anything (the file is written over in place and never shrinks, so that its
// flush carries no change of size). A journal that is cut short or whose check does not match
// was cut by a crash before its save committed. An empty file, or one whose first four bytes
// are zero, is an empty journal.
class SaveJournal {
 public:
  static constexpr std::string_view kFileName = ".save-journal";

  struct Entry {
    std::string key;
    std::string text;
  };

  struct EntryView {
    std::string_view key;
    std::string_view text;
  };

  static std::string Encode(const std::vector<Entry>& entries);
  static std::string EncodeViews(const std::vector<EntryView>& entries);
  // Nullopt when the bytes are not one complete journal.
  static std::optional<std::vector<Entry>> Decode(std::string_view bytes);
  static bool IsEmpty(std::string_view bytes);

  // CRC-32 (IEEE, as zlib computes it).
  static uint32_t Crc32(std::string_view bytes);

  // Writes `bytes` at the start of the journal, in place (the file is made when missing), and
  // waits until it is on disk. `madeFile` tells whether the file was new (its folder then
  // needs a flush for the name itself to be durable). False with `error` on failure.
  static bool Write(const std::filesystem::path& file, std::string_view bytes, bool* madeFile,
                    std::string* error);
  // Marks the journal empty (its first bytes zeroed, in place) and waits until that is on
  // disk. A missing file is already empty.
  static bool Clear(const std::filesystem::path& file, std::string* error);
};

}  // namespace engine
