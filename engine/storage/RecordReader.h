#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value of a record that could not be read: where ("CurrentPositionOnScene.Health",
// "_itemsIds[3]"; "the value" for the root) and why.
struct RecordProblem {
  std::string path;
  std::string message;
};

// One value of a parsed record, read by the field lists of the record types (see Record.h).
// A reader knows its place in the record (key, member names, element indexes) so that a value
// of the wrong kind can be reported where it is.
//
// Errors: run time: a damaged record or value logs an error and keeps the field's default.
class RecordReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // `problems`, when given, collects what ReportMismatch and ReportRange find (and must
  // outlive the reader); without it they are logged.
  RecordReader(const nlohmann::json& value, std::string_view context,
               std::vector<RecordProblem>* problems = nullptr);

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

  // This value could not be read as `expected`: the field keeps its default.
  void ReportMismatch(std::string_view expected) const;
  // This value lies outside what the field can hold: the field keeps its default.
  void ReportRange(double min, double max) const;

 private:
  RecordReader(const nlohmann::json& value, const RecordReader* parent, std::string_view name,
               size_t index);
  std::string Path() const;
  void Report(const std::string& message) const;

  const nlohmann::json* value_;
  std::vector<RecordProblem>* problems_ = nullptr;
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

  // The root value; `context` (the key) and `problems` must outlive the reader.
  RecordReader Root(std::string_view context, std::vector<RecordProblem>* problems = nullptr) const;

 private:
  RecordDocument();
  std::unique_ptr<nlohmann::json> json_;
};

}  // namespace engine
