#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One value of a parsed record, read by the field lists of the record types (see Record.h).
// A reader knows its place in the record (key, member names, element indexes) so that a value
// of the wrong kind can be reported where it is.
class RecordReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  RecordReader(const nlohmann::json& value, std::string_view context);

  Kind GetKind() const;
  // A member of an object; nullopt when absent (or when this is not an object).
  std::optional<RecordReader> Member(std::string_view name) const;
  // Elements of an array.
  size_t Size() const;
  RecordReader Element(size_t index) const;

  // Each gives false, leaving `out` as it was, when the value is not of that kind or does not
  // fit the range.
  bool ReadBool(bool& out) const;
  bool ReadInt(int64_t& out, int64_t min, int64_t max) const;
  bool ReadUInt(uint64_t& out, uint64_t max) const;
  bool ReadDouble(double& out, double maxMagnitude) const;
  bool ReadString(std::string& out) const;

  // Logs that this value could not be read as `expected` and keeps the field's default.
  void ReportMismatch(std::string_view expected) const;

 private:
  RecordReader(const nlohmann::json& value, const RecordReader* parent, std::string_view name,
               size_t index);
  std::string Path() const;

  const nlohmann::json* value_;
  const RecordReader* parent_ = nullptr;
  std::string_view context_;
  std::string_view name_;  // member name, or empty for an element
  size_t index_ = 0;
};

// A record's JSON text, parsed.
class RecordDocument {
 public:
  // Nullopt when the text is not JSON; `error` gets the parser's reason.
  static std::optional<RecordDocument> Parse(std::string_view text, std::string* error = nullptr);

  RecordDocument(RecordDocument&&) noexcept;
  RecordDocument& operator=(RecordDocument&&) noexcept;
  ~RecordDocument();

  // The root value; `context` (the key) must outlive the reader.
  RecordReader Root(std::string_view context) const;

 private:
  RecordDocument();
  std::unique_ptr<nlohmann::json> json_;
};

}  // namespace engine
