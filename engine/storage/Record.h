#pragma once

// Save records and their stored form.
//
// A record type lists its public fields once, in declaration order, in a static member
// template; each entry gives the member's stored name and a pointer to it:
//
//   struct PlayerTransfrom {
//     Vec3 Position{};
//     float Health = 1;
//
//     template <class V>
//     static void Fields(V& v) {
//       v("Position", &PlayerTransfrom::Position);
//       v("Health", &PlayerTransfrom::Health);
//     }
//   };
//
// A derived record may begin its list with `Base::Fields(v);`. Fields not listed are not
// stored. A number (or enumeration) field may declare the range the game can hold:
// `v("SensivityLevel", &SettingsData::SensivityLevel, record::Range{1, 10});` a stored value
// outside it counts as damage, as a value of the wrong kind does (the field keeps its default). The stored form is compact JSON: a record is an object with its members in list
// order; nested records nest; enumerations are their integer values; bool, integers, float,
// double and std::string are JSON values; std::vector is an array; std::array<T, N> is an
// array of N (when read, extra elements are dropped and missing ones keep their defaults);
// std::optional is its value, or null when empty (a reader that must tell a null or missing
// value from a default one reads into an optional: null leaves it empty);
// Vec2/Vec3/Vec4/Quat are objects with "x", "y", "z", "w" and Color one with "r", "g", "b",
// "a". A value that is not a record (a bare int such as a count) is stored bare: `-1`.
//
// Reading keeps the default of every member that is missing, null, of the wrong kind or out of
// its range (the last two are reported to the reader, see RecordReader), ignores unknown
// members, and writing replaces a non-finite float by the field's default (logged).
//
// Errors: run time: a damaged value is reported or logged and keeps its default, as above.

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/storage/RecordRange.h"
#include "engine/storage/RecordReader.h"
#include "engine/storage/RecordWriter.h"

namespace engine::record {

namespace detail {
struct FieldProbe {
  template <class C, class M>
  void operator()(const char*, M C::*) {}
  template <class C, class M>
  void operator()(const char*, M C::*, Range) {}
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// A type with a field list.
template <class T>
concept Record = std::is_class_v<T> && requires(detail::FieldProbe& probe) {
  T::Fields(probe);
};

template <class T>
void Write(RecordWriter& w, const T& value, const T& fallback);
template <class T>
bool Read(const RecordReader& r, T& out);

namespace detail {

template <class T>
const char* KindName() {
  if constexpr (IsStdOptional<T>::value) {
    return KindName<typename T::value_type>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return "a bool";
  } else if constexpr (std::is_floating_point_v<T>) {
    return "a number";
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return "an integer in range";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "a string";
  } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
    return "an array";
  } else {
    return "an object";
  }
}

template <class T>
struct FieldWriter {
  RecordWriter& w;
  const T& value;
  const T& fallback;
  template <class C, class M>
  void operator()(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "a field of another type in a field list");
    w.Name(name);
    record::Write(w, value.*member, fallback.*member);
  }
  template <class C, class M>
  void operator()(const char* name, M C::*member, Range) {
    (*this)(name, member);
  }
};

template <class T>
struct FieldReader {
  const RecordReader& r;
  T& out;
  template <class C, class M>
  void operator()(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "a field of another type in a field list");
    if (auto child = r.Member(name)) {
      if (!record::Read(*child, out.*member)) child->ReportMismatch(KindName<M>());
    }
  }
  template <class C, class M>
  void operator()(const char* name, M C::*member, Range range) {
    static_assert(std::is_arithmetic_v<M> || std::is_enum_v<M>, "a range is for numbers");
    auto child = r.Member(name);
    if (!child) return;
    M value = out.*member;
    if (!record::Read(*child, value)) {
      child->ReportMismatch(KindName<M>());
      return;
    }
    double number;
    if constexpr (std::is_enum_v<M>) {
      number = static_cast<double>(static_cast<std::underlying_type_t<M>>(value));
    } else {
      number = static_cast<double>(value);
    }
    if (!(number >= range.min && number <= range.max)) {
      child->ReportRange(range.min, range.max);
      return;
    }
    out.*member = value;
  }
};

// Counts the members of a record that a stored object holds.
struct MemberCounter {
  const RecordReader& r;
  int found = 0;
  template <class C, class M>
  void operator()(const char* name, M C::*) {
    if (r.Member(name)) ++found;
  }
  template <class C, class M>
  void operator()(const char* name, M C::*member, Range) {
    (*this)(name, member);
  }
};

template <class V>
void WriteVector(RecordWriter& w, const V& value, const V& fallback, const char* const* names,
                 int count) {
  w.BeginObject();
  for (int i = 0; i < count; ++i) {
    w.Name(names[i]);
    w.Float(value[i], fallback[i]);
  }
  w.EndObject();
}

template <class V>
bool ReadVector(const RecordReader& r, V& out, const char* const* names, int count) {
  if (r.GetKind() != RecordReader::Kind::Object) return false;
  for (int i = 0; i < count; ++i) {
    if (auto child = r.Member(names[i])) {
      double d;
      if (child->ReadDouble(d, std::numeric_limits<float>::max())) {
        out[i] = static_cast<float>(d);
      } else if (child->GetKind() != RecordReader::Kind::Null) {
        child->ReportMismatch("a float");
      }
    }
  }
  return true;
}

inline constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
inline constexpr const char* kRgba[] = {"r", "g", "b", "a"};

template <class T>
constexpr bool IsMathVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                              std::is_same_v<T, Vec4> || std::is_same_v<T, Quat>;

}  // namespace detail

template <class T>
void Write(RecordWriter& w, const T& value, const T& fallback) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    Write<U>(w, static_cast<U>(value), static_cast<U>(fallback));
  } else if constexpr (std::is_same_v<T, float>) {
    w.Float(value, fallback);
  } else if constexpr (std::is_same_v<T, double>) {
    w.Double(value, fallback);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(!std::is_same_v<T, char>, "store text as std::string");
    if constexpr (std::is_signed_v<T>) {
      w.Int(value);
    } else {
      w.UInt(value);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.String(value);
  } else if constexpr (detail::IsMathVector<T>) {
    detail::WriteVector(w, value, fallback, detail::kXyzw, T::length());
  } else if constexpr (std::is_same_v<T, Color>) {
    const float v[] = {value.r, value.g, value.b, value.a};
    const float f[] = {fallback.r, fallback.g, fallback.b, fallback.a};
    detail::WriteVector(w, v, f, detail::kRgba, 4);
  } else if constexpr (detail::IsStdOptional<T>::value) {
    if (value) {
      using E = typename T::value_type;
      Write<E>(w, *value, fallback ? *fallback : E{});
    } else {
      w.Null();
    }
  } else if constexpr (detail::IsStdVector<T>::value || detail::IsStdArray<T>::value) {
    using E = typename T::value_type;
    const E elementDefault{};
    w.BeginArray();
    for (size_t i = 0; i < value.size(); ++i) {
      w.Element(i);
      // A fixed array's element has the default of its place; a list's that of its type.
      if constexpr (detail::IsStdArray<T>::value) {
        Write<E>(w, value[i], fallback[i]);
      } else {
        Write<E>(w, value[i], elementDefault);
      }
    }
    w.EndArray();
  } else if constexpr (Record<T>) {
    w.BeginObject();
    detail::FieldWriter<T> visitor{w, value, fallback};
    T::Fields(visitor);
    w.EndObject();
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be stored: give it a Fields list");
  }
}

// False (leaving `out` untouched) when the value's kind cannot be read as T; a JSON null
// counts as absent (true, `out` untouched). Wrong members and elements inside are logged and
// keep their defaults.
template <class T>
bool Read(const RecordReader& r, T& out) {
  if (r.GetKind() == RecordReader::Kind::Null) return true;
  if constexpr (std::is_same_v<T, bool>) {
    return r.ReadBool(out);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    U u{};
    if (!Read<U>(r, u)) return false;
    out = static_cast<T>(u);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double d;
    if (!r.ReadDouble(d, std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    int64_t v;
    if (!r.ReadInt(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t v;
    if (!r.ReadUInt(v, std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return r.ReadString(out);
  } else if constexpr (detail::IsMathVector<T>) {
    return detail::ReadVector(r, out, detail::kXyzw, T::length());
  } else if constexpr (detail::IsStdOptional<T>::value) {
    // (A null was taken above: the optional keeps what it held.)
    typename T::value_type value = out ? *out : typename T::value_type{};
    if (!Read(r, value)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (std::is_same_v<T, Color>) {
    float v[] = {out.r, out.g, out.b, out.a};
    if (!detail::ReadVector(r, v, detail::kRgba, 4)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
  } else if constexpr (detail::IsStdVector<T>::value || detail::IsStdArray<T>::value) {
    using E = typename T::value_type;
    if (r.GetKind() != RecordReader::Kind::Array) return false;
    size_t n = r.Size();
    if constexpr (detail::IsStdVector<T>::value) {
      out.assign(n, E{});
    } else {
      n = std::min(n, out.size());
    }
    for (size_t i = 0; i < n; ++i) {
      RecordReader element = r.Element(i);
      if constexpr (std::is_same_v<T, std::vector<bool>>) {
        bool value = false;  // std::vector<bool> hands out proxies, not references
        if (Read<bool>(element, value)) {
          out[i] = value;
        } else {
          element.ReportMismatch(detail::KindName<bool>());
        }
      } else if (!Read<E>(element, out[i])) {
        element.ReportMismatch(detail::KindName<E>());
      }
    }
    return true;
  } else if constexpr (Record<T>) {
    if (r.GetKind() != RecordReader::Kind::Object) return false;
    detail::FieldReader<T> visitor{r, out};
    T::Fields(visitor);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be stored: give it a Fields list");
  }
}

// True when the stored object holds at least one of the record's members.
template <class T>
bool HasAnyMember(const RecordReader& r) {
  detail::MemberCounter counter{r};
  T::Fields(counter);
  return counter.found > 0;
}

// The compact JSON text of a value; `context` names it in messages.
template <class T>
std::string ToJson(const T& value, std::string_view context) {
  RecordWriter w(context);
  const T fallback{};
  Write(w, value, fallback);
  return w.Take();
}

}  // namespace engine::record
