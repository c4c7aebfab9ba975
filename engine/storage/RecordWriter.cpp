#include "engine/storage/RecordWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/util/Utf8.h"

// Why records are not written with nlohmann's (ordered) JSON, the one library that reads them:
// its dump cannot give the records' number text, the shortest text that reads back as the same
// float (std::to_chars). With its default double numbers a float field is written with up to 17
// digits (0.1f as 0.10000000149011612, 0.73412f as 0.7341200113296509); with float numbers it
// writes seven-digit values in exponent form (2706118.0 as 2.706118e+06: a clock's minutes
// after five years of play) and its digits may differ in the last place (512752.12 as
// 512752.13), and every double member would be narrowed to a float. Of 1.6 million everyday
// floats (uniform in -1000 to 1000 and 0 to 1e7) the double dump changes the text of 72 % and
// the float dump of 34 %. tests/app/RecordTextTest.cpp holds records the game wrote and
// checks that they are written again byte for byte, and that nlohmann's dump is not.
namespace engine {
namespace {

template <class F>
void AppendFloating(std::string& out, F value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out.append(text);
  // Keep floating fields recognisable as such: 1 is written as 1.0.
  if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

template <class I>
void AppendInteger(std::string& out, I value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

RecordWriter::RecordWriter(std::string_view context) : context_(context) {}

void RecordWriter::BeforeValue() {
  if (afterName_) {
    afterName_ = false;
    return;
  }
  if (!levels_.empty()) {
    Level& level = levels_.back();
    if (!level.empty) out_.push_back(',');
    level.empty = false;
  }
}

void RecordWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  levels_.push_back({false, true, {}, 0});
}

void RecordWriter::EndObject() {
  out_.push_back('}');
  levels_.pop_back();
}

void RecordWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  levels_.push_back({true, true, {}, 0});
}

void RecordWriter::EndArray() {
  out_.push_back(']');
  levels_.pop_back();
}

void RecordWriter::Name(std::string_view name) {
  Level& level = levels_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  level.name = name;
  AppendString(name);
  out_.push_back(':');
  afterName_ = true;
}

void RecordWriter::Element(size_t index) {
  levels_.back().index = index;
}

void RecordWriter::Null() {
  BeforeValue();
  out_.append("null");
}

void RecordWriter::Bool(bool value) {
  BeforeValue();
  out_.append(value ? "true" : "false");
}

void RecordWriter::Int(int64_t value) {
  BeforeValue();
  AppendInteger(out_, value);
}

void RecordWriter::UInt(uint64_t value) {
  BeforeValue();
  AppendInteger(out_, value);
}

void RecordWriter::Float(float value, float fallback) {
  BeforeValue();
  if (!std::isfinite(value)) {
    value = std::isfinite(fallback) ? fallback : 0.0f;
    NonFinite(value);
  }
  AppendFloating(out_, value);
}

void RecordWriter::Double(double value, double fallback) {
  BeforeValue();
  if (!std::isfinite(value)) {
    value = std::isfinite(fallback) ? fallback : 0.0;
    NonFinite(value);
  }
  AppendFloating(out_, value);
}

void RecordWriter::String(std::string_view value) {
  BeforeValue();
  AppendString(value);
}

void RecordWriter::AppendString(std::string_view value) {
  out_.push_back('"');
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < value.size();) {
    const char c = value[i];
    const auto u = static_cast<uint8_t>(c);
    if (u >= 0x80) {
      size_t n = Utf8SequenceLength(value, i);
      if (n == 0) {
        out_.append("\xef\xbf\xbd");  // U+FFFD
        ++i;
      } else {
        out_.append(value.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"':
        out_.append("\\\"");
        break;
      case '\\':
        out_.append("\\\\");
        break;
      case '\n':
        out_.append("\\n");
        break;
      case '\r':
        out_.append("\\r");
        break;
      case '\t':
        out_.append("\\t");
        break;
      case '\b':
        out_.append("\\b");
        break;
      case '\f':
        out_.append("\\f");
        break;
      default:
        if (u < 0x20) {
          out_.append("\\u00");
          out_.push_back(kHex[u >> 4]);
          out_.push_back(kHex[u & 15]);
        } else {
          out_.push_back(c);
        }
    }
    ++i;
  }
  out_.push_back('"');
}

std::string RecordWriter::Path() const {
  std::string path;
  for (const Level& level : levels_) {
    if (level.isArray) {
      path += '[' + std::to_string(level.index) + ']';
    } else if (!level.name.empty()) {
      if (!path.empty()) path += '.';
      path += level.name;
    }
  }
  return path.empty() ? "(the value)" : path;
}

void RecordWriter::NonFinite(double fallbackWritten) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, fallbackWritten);
  Log::Error("Save record \"" + context_ + "\": " + Path() +
             " is not a finite number; its default " + std::string(buffer, end) +
             " is written instead");
}

}  // namespace engine
