/*
 * Turns a record's JSON text into a tree and hands out light readers that check kind and range
 * before giving a value to a field. RecordDocument owns the tree; a RecordReader only points into
 * it, so the document has to outlive its readers. Control runs from Parse to Root, then down
 * through Member and Element. The Read methods signal failure by returning false and report
 * nothing themselves; a message arises only when the caller goes on to ReportMismatch or
 * ReportRange.
 */
#include "engine/storage/RecordReader.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

RecordReader::RecordReader(const nlohmann::json& value, std::string_view context,
                           std::vector<RecordProblem>* problems)
    : value_(&value), problems_(problems), context_(context) {}

// The child keeps the parent's address, which Path follows later, so the parent reader must stay
// alive and in place while the child may still report.
RecordReader::RecordReader(const nlohmann::json& value, const RecordReader* parent,
                           std::string_view name, size_t index)
    : value_(&value),
      problems_(parent->problems_),
      parent_(parent),
      context_(parent->context_),
      name_(name),
      index_(index) {}

RecordReader::Kind RecordReader::GetKind() const {
  switch (value_->type()) {
    case nlohmann::json::value_t::boolean:
      return Kind::Bool;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Kind::Number;
    case nlohmann::json::value_t::string:
      return Kind::String;
    case nlohmann::json::value_t::array:
      return Kind::Array;
    case nlohmann::json::value_t::object:
      return Kind::Object;
    default:
      return Kind::Null;
  }
}

// A member that is present but null still gives a reader, of Kind::Null; nullopt means there is no
// such member.
std::optional<RecordReader> RecordReader::Member(std::string_view name) const {
  if (!value_->is_object()) return std::nullopt;
  auto it = value_->find(name);
  if (it == value_->end()) return std::nullopt;
  return RecordReader(*it, this, name, 0);
}

// The array test matters because the library's size() also counts an object's members and gives 1
// for a plain scalar.
size_t RecordReader::Size() const {
  return value_->is_array() ? value_->size() : 0;
}

// The index is not checked here: it must be below Size().
RecordReader RecordReader::Element(size_t index) const {
  return RecordReader((*value_)[index], this, {}, index);
}

bool RecordReader::ReadBool(bool& out) const {
  if (!value_->is_boolean()) return false;
  out = value_->get<bool>();
  return true;
}

bool RecordReader::ReadInt(int64_t& out, int64_t min, int64_t max) const {
  int64_t v;
  // is_number_integer is also true for unsigned values, which the parser uses for integers without
  // a minus sign, so they are excluded here and get their own overflow test below.
  if (value_->is_number_integer() && !value_->is_number_unsigned()) {
    v = value_->get<int64_t>();
  } else if (value_->is_number_unsigned()) {
    uint64_t u = value_->get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return false;
    v = static_cast<int64_t>(u);
  } else if (value_->is_number_float()) {
    // A whole number written with a fraction part (3.0) still reads as an integer.
    double d = value_->get<double>();
    // The limits lie just inside the int64_t range (about 9.22e18), which keeps the cast defined.
    // Writing the test negated also refuses NaN; 3.5 fails because its floor is 3.
    if (!(d >= -9.2e18 && d <= 9.2e18) || std::floor(d) != d) return false;
    v = static_cast<int64_t>(d);
  } else {
    return false;
  }
  if (v < min || v > max) return false;
  out = v;
  return true;
}

bool RecordReader::ReadUInt(uint64_t& out, uint64_t max) const {
  uint64_t v;
  if (value_->is_number_unsigned()) {
    v = value_->get<uint64_t>();
  } else if (value_->is_number_integer()) {
    int64_t i = value_->get<int64_t>();
    if (i < 0) return false;
    v = static_cast<uint64_t>(i);
  } else if (value_->is_number_float()) {
    double d = value_->get<double>();
    // 1.8e19 lies just below 2^64 (about 1.845e19), so the cast cannot overflow.
    if (!(d >= 0 && d <= 1.8e19) || std::floor(d) != d) return false;
    v = static_cast<uint64_t>(d);
  } else {
    return false;
  }
  if (v > max) return false;
  out = v;
  return true;
}

bool RecordReader::ReadDouble(double& out, double maxMagnitude) const {
  if (!value_->is_number()) return false;
  double d = value_->get<double>();
  // NaN compares false with everything and would slip past the magnitude test alone.
  if (!std::isfinite(d) || std::fabs(d) > maxMagnitude) return false;
  out = d;
  return true;
}

bool RecordReader::ReadString(std::string& out) const {
  if (!value_->is_string()) return false;
  out = value_->get_ref<const std::string&>();
  return true;
}

// Builds the path from the root down by recursion: the root gives "", its member "_itemsIds" gives
// "_itemsIds", and element 3 of that gives "_itemsIds[3]". A dot is put only before a member name
// that follows something.
std::string RecordReader::Path() const {
  if (!parent_) return {};
  std::string path = parent_->Path();
  if (name_.empty()) return path + '[' + std::to_string(index_) + ']';
  return path.empty() ? std::string(name_) : path + '.' + std::string(name_);
}

void RecordReader::Report(const std::string& message) const {
  std::string path = Path();
  if (path.empty()) path = "the value";
  if (problems_) {
    problems_->push_back({path, message});
  } else {
    Log::Error("Save record \"" + std::string(context_) + "\": " + path + " " + message);
  }
}

void RecordReader::ReportMismatch(std::string_view expected) const {
  std::string shown = value_->type_name();
  // All numbers share one type name, so the value itself is shown: 3.5 refused by an integer field
  // would otherwise look like the right kind.
  if (value_->is_number()) shown = "the number " + value_->dump();
  Report("is " + shown + ", not " + std::string(expected) + "; the default is kept");
}

void RecordReader::ReportRange(double min, double max) const {
  auto text = [](double v) {
    char buffer[32];
    // Nine significant digits keep the limits short, so they may be rounded: 2147483647 appears as
    // 2.14748365e+09.
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return std::string(buffer);
  };
  Report("is " + value_->dump() + ", outside " + text(min) + " to " + text(max) +
         "; the default is kept");
}

// These are defined here because the header only forward-declares the JSON type, and unique_ptr
// needs it complete to destroy it.
RecordDocument::RecordDocument() = default;
RecordDocument::RecordDocument(RecordDocument&&) noexcept = default;
RecordDocument& RecordDocument::operator=(RecordDocument&&) noexcept = default;
RecordDocument::~RecordDocument() = default;

std::optional<RecordDocument> RecordDocument::Parse(std::string_view text, std::string* error) {
  RecordDocument doc;
  try {
    // The tree lives on the heap, so moving the document leaves existing readers' pointers valid.
    doc.json_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {  // syntax, and numbers beyond a double
    if (error) *error = e.what();
    return std::nullopt;
  }
  return doc;
}

// Must not be called on a moved-from document, whose json_ is null.
RecordReader RecordDocument::Root(std::string_view context,
                                  std::vector<RecordProblem>* problems) const {
  return RecordReader(*json_, context, problems);
}

}  // namespace engine
