#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one record as compact JSON (no white space): members in the order they are written,
// numbers in their shortest exact form, text as UTF-8. Driven by the field lists of the
// record types (see Record.h); `context` (the record's key) names the record in messages.
//
// Errors: run time: a value that cannot be written as it is (not finite) is logged with its field
// and written in its place.
class RecordWriter {
 public:
  explicit RecordWriter(std::string_view context);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next member's name (inside an object); the value written next belongs to it.
  void Name(std::string_view name);
  // Inside an array: the index of the element written next (for messages only).
  void Element(size_t index);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  // A non-finite value cannot be written as JSON: `fallback` (the field's default) is written
  // instead, or 0 when that is not finite either, and the error is logged with the field.
  void Float(float value, float fallback);
  void Double(double value, double fallback);
  // Invalid UTF-8 sequences are written as U+FFFD so that the file always reads back.
  void String(std::string_view value);

  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void AppendString(std::string_view value);
  void NonFinite(double fallbackWritten);
  std::string Path() const;

  struct Level {
    bool isArray = false;
    bool empty = true;
    std::string_view name;  // last member name (objects)
    size_t index = 0;       // last element index (arrays)
  };
  std::string context_;
  std::string out_;
  std::vector<Level> levels_;
  bool afterName_ = false;
};

}  // namespace engine
