/*
 * Gives each bindable C++ type a FieldCodec with Read and Write, and where needed Copy, IsZero and
 * VisitChildren, and turns that codec into a table of untyped functions. Container codecs reach
 * their elements through FieldOpsFor again, so a map of lists of references works by recursion.
 * The optional functions a codec offers decide which table entries are filled. The contexts passed
 * along collect errors, resolve ids and asset names, and map objects while cloning. A type that
 * matches no specialisation stops the build.
 */
#pragma once

// How each kind of field value is read from JSON, written to JSON and copied
// onto a clone. Included by the files that define Fields bodies (and by the
// loaders); a new kind of value gets a FieldCodec specialisation here.
//
// Errors: bad data: a codec reports what it cannot read or write to its
// context as a located error and leaves the value as it was.

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/SharedAsset.h"
#include "engine/data/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/runtime/AuthoredCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using Json = nlohmann::json;

namespace field_detail {

using FieldsFn = void (*)(void* object, FieldVisitor& visitor);
void ReadStruct(void* object, FieldsFn fields, const Json& in, FieldReadContext& ctx);
void WriteStruct(const void* object, FieldsFn fields, Json& out, FieldWriteContext& ctx);
void CopyStruct(void* to, const void* from, FieldsFn fields, FieldCloneContext& ctx);

// The list must have exactly count entries, and out needs room for that many.
bool ReadFloats(const Json& in, float* out, size_t count, std::string_view kind,
                FieldReadContext& ctx);
void ReadColor(Color& value, const Json& in, FieldReadContext& ctx);
void ReadCurve(Curve& value, const Json& in, FieldReadContext& ctx);
void WriteCurve(const Curve& value, Json& out);
// A local id: a text or a whole number (written as its digits).
bool ReadLocalId(const Json& in, std::string& id, FieldReadContext& ctx);
bool ReadName(const Json& in, std::string& name, std::string_view kind, FieldReadContext& ctx);
void WriteLocalRef(const Object* target, Json& out, FieldWriteContext& ctx);
// The assets of the current engine's data library (none without one).
std::vector<Asset*> LibraryAssets();

// One zero is enough: {3, 0, 5} gives true, and an empty list gives false.
template <class List>
bool AnyZero(const List& list) {
  for (const auto& e : list) {
    if (e == 0) return true;
  }
  return false;
}
// "[3]", the name of an element.
std::string ElementName(size_t index);
template <class List>
void VisitElements(List& list, FieldVisitor& visitor) {
  // The visitor gets a reference into the list, so it must not resize the list during the visit.
  for (size_t i = 0; i < list.size(); ++i) visitor.Field(ElementName(i), list[i]);
}

// The T that a local id names: the object itself, its transform, or the first
// component of that type on it.
template <class T>
T* PickLocal(Object* found) {
  auto* object = dynamic_cast<SceneObject*>(found);
  auto* component = dynamic_cast<Component*>(found);
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    // A component's id also reaches the object that owns it, so either id works here.
    return dynamic_cast<T*>(object ? object : &component->sceneObject());
  } else if constexpr (std::is_base_of_v<Transform, T>) {
    // An object id gives that object's transform, but a component id must name the transform
    // itself: the cast turns any other component into null.
    return dynamic_cast<T*>(object ? &object->transform() : component);
  } else {
    // A component id is tested alone, without a look at its siblings. An object id searches the
    // components in order and skips dead ones, so of two matches the first living one wins; to
    // reach the second, the data has to give that component's own id.
    if (component != nullptr) return dynamic_cast<T*>(component);
    for (const auto& c : object->Components()) {
      if (T* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
  }
}

}  // namespace field_detail

template <class T>
struct FieldCodec {
  // The condition is never true, but it depends on T, so it fires only when an unsupported type is
  // really bound and not when the header is merely parsed.
  static_assert(sizeof(T) == 0,
                "This type cannot be bound as a field: give it a FieldCodec, a Fields member "
                "(plain structs) or an EnumNames table (enumerations).");
};

template <>
struct FieldCodec<bool> {
  static constexpr std::string_view kKind = "true or false";
  static void Read(bool& v, const Json& in, FieldReadContext& ctx) {
    // There is no conversion: 0, 1 and "true" are type errors.
    if (!in.is_boolean()) return ctx.WrongType(kKind, in);
    v = in.get<bool>();
  }
  static void Write(const bool& v, Json& out, FieldWriteContext&) { out = v; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static constexpr std::string_view kKind = "a whole number";
  static void Read(T& v, const Json& in, FieldReadContext& ctx) {
    // The parser stores whole numbers without a minus as unsigned, and is_number_integer is true
    // for those as well, so this test has to come first. Otherwise a number above the int64_t
    // range would pass through a signed conversion and change its value. For a uint8_t, 300
    // exceeds 255 and is refused here.
    if (in.is_number_unsigned()) {
      const auto n = in.get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return ctx.Error("the number " + in.dump() + " is out of range");
      }
      v = static_cast<T>(n);
    } else if (in.is_number_integer()) {
      const auto n = in.get<int64_t>();
      // Both ends are checked before the cast: -1 for a uint8_t lies below 0, and -129 for an
      // int8_t lies below -128. The upper comparison is unsigned because the maximum of a uint64_t
      // does not fit in an int64_t, and n > 0 keeps a negative n from turning into a huge unsigned
      // number.
      if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (n > 0 &&
           static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
        return ctx.Error("the number " + in.dump() + " is out of range");
      }
      v = static_cast<T>(n);
    } else {
      ctx.WrongType(kKind, in);
    }
  }
  static void Write(const T& v, Json& out, FieldWriteContext&) { out = v; }
  static bool IsZero(const T& v) { return v == 0; }
};

template <std::floating_point T>
struct FieldCodec<T> {
  static constexpr std::string_view kKind = "a number";
  static void Read(T& v, const Json& in, FieldReadContext& ctx) {
    if (!in.is_number()) return ctx.WrongType(kKind, in);
    // Compared as a double before narrowing, so 1e39 for a float is reported instead of being cast
    // out of range. Whole numbers are accepted too: 2 is read as 2.0.
    const double d = in.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
      return ctx.Error("the number " + in.dump() + " is out of range");
    }
    v = static_cast<T>(d);
  }
  static void Write(const T& v, Json& out, FieldWriteContext&) { out = v; }
  static bool IsZero(const T& v) { return v == 0; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr std::string_view kKind = "a text";
  static void Read(std::string& v, const Json& in, FieldReadContext& ctx) {
    if (!in.is_string()) return ctx.WrongType(kKind, in);
    v = in.get<std::string>();
  }
  static void Write(const std::string& v, Json& out, FieldWriteContext&) { out = v; }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static constexpr std::string_view kKind = "the name of a value";
  static void Read(E& v, const Json& in, FieldReadContext& ctx) {
    // The E{} serves to select the right EnumNames overload; the function written by
    // ENGINE_ENUM_NAMES ignores its value.
    const EnumTable<E>& table = EnumNames(E{});
    if (!in.is_string()) return ctx.WrongType("one of " + table.AllNames(), in);
    const std::string name = in.get<std::string>();
    if (auto parsed = table.Parse(name)) {
      v = *parsed;
    } else {
      ctx.Error("'" + name + "' is not one of " + table.AllNames());
    }
  }
  static void Write(const E& v, Json& out, FieldWriteContext& ctx) {
    if (const std::string* name = EnumNames(v).NameOf(v)) {
      out = *name;
    } else {
      // A number cast to E that is not in the table has no spelling Read would accept, so it is an
      // error and null takes its place.
      ctx.Error("the value " + std::to_string(static_cast<long long>(v)) + " has no name");
      out = nullptr;
    }
  }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr std::string_view kKind =
      N == 2 ? "a list of 2 numbers" : (N == 3 ? "a list of 3 numbers" : "a list of 4 numbers");
  static void Read(V& v, const Json& in, FieldReadContext& ctx) {
    // ReadFloats may fill some slots before it meets a bad one, so v is touched only when all N
    // entries were numbers.
    float f[N];
    if (field_detail::ReadFloats(in, f, N, kKind, ctx)) {
      for (glm::length_t i = 0; i < N; ++i) v[i] = f[i];
    }
  }
  static void Write(const V& v, Json& out, FieldWriteContext&) {
    out = Json::array();
    for (glm::length_t i = 0; i < N; ++i) out.push_back(v[i]);
  }
};

// Rotations are authored as Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
  static constexpr std::string_view kKind = "Euler angles [x, y, z] in degrees";
  static void Read(Quat& v, const Json& in, FieldReadContext& ctx) {
    float f[3];
    if (field_detail::ReadFloats(in, f, 3, kKind, ctx)) v = math::Euler(f[0], f[1], f[2]);
  }
  static void Write(const Quat& v, Json& out, FieldWriteContext&) {
    // Several triples of angles can describe one rotation, so the numbers written may differ from
    // the authored ones although the rotation is the same.
    const Vec3 e = math::EulerAngles(v);
    out = Json::array({e.x, e.y, e.z});
  }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
  static constexpr std::string_view kKind = "a colour";
  static void Read(Color& v, const Json& in, FieldReadContext& ctx) {
    field_detail::ReadColor(v, in, ctx);
  }
  static void Write(const Color& v, Json& out, FieldWriteContext&) {
    // Written as four numbers even when the colour was read from a hex text or from three numbers.
    out = Json::array({v.r, v.g, v.b, v.a});
  }
};

// A list of keys, each [time, value] or [time, value, inTangent, outTangent]
// (a tangent may be "Infinity" or "-Infinity" for a step).
template <>
struct FieldCodec<Curve> {
  static constexpr std::string_view kKind = "a list of curve keys";
  static void Read(Curve& v, const Json& in, FieldReadContext& ctx) {
    field_detail::ReadCurve(v, in, ctx);
  }
  static void Write(const Curve& v, Json& out, FieldWriteContext&) {
    field_detail::WriteCurve(v, out);
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static constexpr std::string_view kKind = "a list";
  static void Read(std::vector<E>& v, const Json& in, FieldReadContext& ctx) {
    if (!in.is_array()) return ctx.WrongType(kKind, in);
    // A new list replaces v as a whole, so old elements do not survive. An element that fails to
    // read keeps its place with its default value: for a list of int, [1, "x", 3] gives 1, 0, 3
    // and an error at index 1.
    std::vector<E> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
      auto scope = ctx.EnterIndex(i);
      // std::vector<bool> packs its bits and has no bool whose address could be passed on, so each
      // value goes through a local one. Write does the same.
      if constexpr (std::is_same_v<E, bool>) {
        bool b = false;
        FieldOpsFor<bool>().read(&b, in[i], ctx);
        out[i] = b;
      } else {
        FieldOpsFor<E>().read(&out[i], in[i], ctx);
      }
    }
    v = std::move(out);
  }
  static void Write(const std::vector<E>& v, Json& out, FieldWriteContext& ctx) {
    out = Json::array();
    for (size_t i = 0; i < v.size(); ++i) {
      auto scope = ctx.EnterIndex(i);
      Json element;
      if constexpr (std::is_same_v<E, bool>) {
        const bool b = v[i];
        FieldOpsFor<bool>().write(&b, element, ctx);
      } else {
        FieldOpsFor<E>().write(&v[i], element, ctx);
      }
      out.push_back(std::move(element));
    }
  }
  static void Copy(std::vector<E>& to, const std::vector<E>& from, FieldCloneContext& ctx) {
    if constexpr (std::is_same_v<E, bool>) {
      to = from;
    } else {
      to.resize(from.size());
      // Elements go through their own copy function and not through vector assignment, so that
      // references inside them are mapped onto the clone.
      for (size_t i = 0; i < from.size(); ++i) FieldOpsFor<E>().copy(&to[i], &from[i], ctx);
    }
  }
  // The requires clause keeps this function away from other element types; where it exists, a
  // single zero element makes the whole list count as zero.
  static bool IsZero(const std::vector<E>& v) requires NonZeroValue<E> {
    return field_detail::AnyZero(v);
  }
  static void VisitChildren(std::vector<E>& v, FieldVisitor& visitor) requires HasFields<E> {
    field_detail::VisitElements(v, visitor);
  }
};

template <class E, size_t N>
struct FieldCodec<std::array<E, N>> {
  static constexpr std::string_view kKind = "a list";
  static void Read(std::array<E, N>& v, const Json& in, FieldReadContext& ctx) {
    // The type fixes the length, so a shorter or longer list is refused before an element is
    // touched. Unlike in a vector, elements are then read in place: an int that fails to read
    // keeps its former value while its neighbours are updated.
    if (!in.is_array() || in.size() != N) {
      return ctx.WrongType("a list of " + std::to_string(N), in);
    }
    for (size_t i = 0; i < N; ++i) {
      auto scope = ctx.EnterIndex(i);
      FieldOpsFor<E>().read(&v[i], in[i], ctx);
    }
  }
  static void Write(const std::array<E, N>& v, Json& out, FieldWriteContext& ctx) {
    out = Json::array();
    for (size_t i = 0; i < N; ++i) {
      Json element;
      FieldOpsFor<E>().write(&v[i], element, ctx);
      out.push_back(std::move(element));
    }
  }
  static void Copy(std::array<E, N>& to, const std::array<E, N>& from, FieldCloneContext& ctx) {
    for (size_t i = 0; i < N; ++i) FieldOpsFor<E>().copy(&to[i], &from[i], ctx);
  }
  static bool IsZero(const std::array<E, N>& v) requires NonZeroValue<E> {
    return field_detail::AnyZero(v);
  }
  static void VisitChildren(std::array<E, N>& v, FieldVisitor& visitor) requires HasFields<E> {
    field_detail::VisitElements(v, visitor);
  }
};

// A value that may be left unset: null (or a missing field) for none.
template <class E>
struct FieldCodec<std::optional<E>> {
  static constexpr std::string_view kKind = FieldCodec<E>::kKind;
  static void Read(std::optional<E>& v, const Json& in, FieldReadContext& ctx) {
    if (in.is_null()) {
      v.reset();
      return;
    }
    // Starts from the present value, or from E{} when unset, so whatever the element's codec
    // leaves untouched carries over.
    E value = v.value_or(E{});
    FieldOpsFor<E>().read(&value, in, ctx);
    v = std::move(value);
  }
  static void Write(const std::optional<E>& v, Json& out, FieldWriteContext& ctx) {
    if (!v) {
      out = nullptr;
      return;
    }
    FieldOpsFor<E>().write(&*v, out, ctx);
  }
  static void Copy(std::optional<E>& to, const std::optional<E>& from, FieldCloneContext& ctx) {
    if (!from) {
      to.reset();
      return;
    }
    // Filled through the element's copy function, so an optional reference is mapped like a plain
    // one; the old content of to plays no part.
    E value{};
    FieldOpsFor<E>().copy(&value, &*from, ctx);
    to = std::move(value);
  }
};

// Plain structs with their own Fields: a JSON object.
template <class T>
requires(HasFields<T> && !std::is_base_of_v<Object, T>) struct FieldCodec<T> {
  // Classes derived from Object do not match this codec, so binding one by value ends in the
  // static_assert above.
  static constexpr std::string_view kKind = "an object";
  // Restores the type that the untyped helpers in field_detail do not know. The pointer must
  // belong to a T, since the static_cast checks nothing.
  static void CallFields(void* object, FieldVisitor& v) { static_cast<T*>(object)->Fields(v); }
  static void Read(T& v, const Json& in, FieldReadContext& ctx) {
    field_detail::ReadStruct(&v, &CallFields, in, ctx);
  }
  static void Write(const T& v, Json& out, FieldWriteContext& ctx) {
    field_detail::WriteStruct(&v, &CallFields, out, ctx);
  }
  static void Copy(T& to, const T& from, FieldCloneContext& ctx) {
    field_detail::CopyStruct(&to, &from, &CallFields, ctx);
  }
  static void VisitChildren(T& v, FieldVisitor& visitor) { v.Fields(visitor); }
};

// A map from names to values: a JSON object {"name": value, ...}.
template <class V, class Less>
struct FieldCodec<std::map<std::string, V, Less>> {
  using Map = std::map<std::string, V, Less>;
  static constexpr std::string_view kKind = "an object of named values";
  static void Read(Map& v, const Json& in, FieldReadContext& ctx) {
    if (!in.is_object()) return ctx.WrongType(kKind, in);
    Map out;
    for (auto it = in.begin(); it != in.end(); ++it) {
      auto scope = ctx.Enter(it.key());
      // The entry is created before its value is read, so a name whose value fails stays in the
      // map with a default value. Since the finished map replaces v, names that the data no longer
      // lists disappear.
      FieldOpsFor<V>().read(&out[it.key()], it.value(), ctx);
    }
    v = std::move(out);
  }
  static void Write(const Map& v, Json& out, FieldWriteContext& ctx) {
    out = Json::object();
    for (const auto& [key, value] : v) {
      auto scope = ctx.Enter(key);
      FieldOpsFor<V>().write(&value, out[key], ctx);
    }
  }
  static void Copy(Map& to, const Map& from, FieldCloneContext& ctx) {
    // Without this, names that only the target had would remain. Each entry is then created with a
    // default value for the copy function to fill.
    to.clear();
    for (const auto& [key, value] : from) FieldOpsFor<V>().copy(&to[key], &value, ctx);
  }
  static void VisitChildren(Map& v, FieldVisitor& visitor) requires HasFields<V> {
    for (auto& [key, value] : v) visitor.Field(key, value);
  }
};

// A set of plain values (names, numbers): a list without repeats.
template <class E, class Less>
struct FieldCodec<std::set<E, Less>> {
  static constexpr std::string_view kKind = "a list";
  static void Read(std::set<E, Less>& v, const Json& in, FieldReadContext& ctx) {
    if (!in.is_array()) return ctx.WrongType(kKind, in);
    std::set<E, Less> out;
    for (size_t i = 0; i < in.size(); ++i) {
      auto scope = ctx.EnterIndex(i);
      // Tells whether reading this element failed. A failed one is still E{}, and inserting it
      // could add a value the data never gave or report a false repeat: in the number list [0,
      // "x"] the second element would be 0 and clash with the first.
      const size_t before = ctx.ErrorCount();
      E element{};
      FieldOpsFor<E>().read(&element, in[i], ctx);
      if (ctx.ErrorCount() == before && !out.insert(std::move(element)).second) {
        ctx.Error(in[i].dump() + " is listed twice");
      }
    }
    v = std::move(out);
  }
  static void Write(const std::set<E, Less>& v, Json& out, FieldWriteContext& ctx) {
    out = Json::array();
    // The output follows the set's own order, not the order in which the list was authored.
    for (const E& element : v) {
      Json e;
      FieldOpsFor<E>().write(&element, e, ctx);
      out.push_back(std::move(e));
    }
  }
};

// Runtime objects held by assets (AssetFor<T> names the asset class): the
// asset's name, or null. Every field naming the asset shares its object.
template <class T>
requires requires {
  typename AssetFor<std::remove_const_t<T>>::type;
}
struct FieldCodec<std::shared_ptr<T>> {
  using A = typename AssetFor<std::remove_const_t<T>>::type;
  static constexpr std::string_view kKind = "an asset name";
  static void Read(std::shared_ptr<T>& v, const Json& in, FieldReadContext& ctx) {
    // The old object is let go first, so null and each failed lookup below leave the pointer
    // empty.
    v.reset();
    if (in.is_null()) return;
    std::string name;
    if (!field_detail::ReadName(in, name, kKind, ctx)) return;
    Asset* asset = ctx.FindAsset(name);
    if (asset == nullptr) return ctx.Error("there is no asset named '" + name + "'");
    A* typed = dynamic_cast<A*>(asset);
    if (typed == nullptr) {
      return ctx.Error("the asset '" + name + "' is of type " + ctx.TypeNameOf(*asset) + ", not " +
                       ctx.TypeName(typeid(A)));
    }
    v = typed->Shared();
  }
  static void Write(const std::shared_ptr<T>& v, Json& out, FieldWriteContext& ctx) {
    out = nullptr;
    if (v == nullptr) return;
    // The shared object is not asked for a name; instead the assets are searched for the one that
    // holds this very object. An equal copy does not match. The cost grows with the number of
    // assets for each field written, and out is already null if none is found.
    for (Asset* asset : field_detail::LibraryAssets()) {
      if (A* typed = dynamic_cast<A*>(asset); typed && typed->Shared().get() == v.get()) {
        out = asset->Name();
        return;
      }
    }
    ctx.Error("its " + ctx.TypeName(typeid(A)) +
              " was made at run time (it is none of the data library's assets), so it cannot be "
              "written");
  }
};

// A method call wired in data: {"target": id, "method": name} plus an
// "argument" for a method that takes one (AuthoredCall.h). The method must
// be declared by the target component (or by exactly one component of the
// target object) with that kind of argument.
template <>
struct FieldCodec<AuthoredCall> {
  static constexpr std::string_view kKind =
      "a call {\"target\": id, \"method\": name, \"argument\": value}";
  static void Read(AuthoredCall& v, const Json& in, FieldReadContext& ctx);
  static void Write(const AuthoredCall& v, Json& out, FieldWriteContext& ctx);
  static void Copy(AuthoredCall& to, const AuthoredCall& from, FieldCloneContext& ctx);
};

// References. Assets by name, templates by name, scene objects, transforms
// and components (or interfaces they implement) by the local id of an object
// or component in the same file; null for none. An interface may also name an
// asset that implements it: {"asset": "Name"}.
template <class T>
struct FieldCodec<Ref<T>> {
  // The three flags choose the branches at compile time. Only Template itself sets the first, not
  // a class derived from it, and the branches test it before kAsset, so a template name goes
  // through the template lookup.
  static constexpr bool kTemplate = std::is_same_v<T, Template>;
  static constexpr bool kAsset = std::is_base_of_v<Asset, T>;
  static constexpr bool kInterface = !std::is_base_of_v<Object, T>;
  static constexpr std::string_view kKind =
      kTemplate ? "a template name" : (kAsset ? "an asset name" : "a local id");

  static void Read(Ref<T>& v, const Json& in, FieldReadContext& ctx) {
    // Cleared before anything is checked, so null, an unknown name and a wrong type all leave the
    // reference empty.
    v = nullptr;
    if (in.is_null()) return;
    std::string key;
    if constexpr (kTemplate) {
      if (!field_detail::ReadName(in, key, kKind, ctx)) return;
      Template* t = ctx.FindTemplate(key);
      if (t == nullptr) return ctx.Error("there is no template named '" + key + "'");
      v = t;
    } else if constexpr (kAsset) {
      if (!field_detail::ReadName(in, key, kKind, ctx)) return;
      ReadAsset(v, key, ctx);
    } else {
      // Both assets and local objects can implement an interface, and a bare text is taken as a
      // local id, so an asset has to be marked by the object form. The size check refuses further
      // keys beside "asset".
      if (kInterface && in.is_object()) {
        if (in.size() != 1 || !in.contains("asset")) {
          return ctx.WrongType("a local id or {\"asset\": name}", in);
        }
        if (!field_detail::ReadName(in["asset"], key, "an asset name", ctx)) return;
        return ReadAsset(v, key, ctx);
      }
      if (!field_detail::ReadLocalId(in, key, ctx)) return;
      Object* found = ctx.FindLocal(key);
      if (found == nullptr) return;
      T* picked = field_detail::PickLocal<T>(found);
      if (picked == nullptr) {
        // The two messages separate two mistakes: an object was named that has nothing of type T
        // on it, or the id led to something that is itself of another type.
        if (dynamic_cast<SceneObject*>(found) != nullptr) {
          return ctx.Error("the object '" + key + "' has no " + ctx.TypeName(typeid(T)));
        }
        return ctx.Error("'" + key + "' is of type " + ctx.TypeNameOf(*found) + ", not " +
                         ctx.TypeName(typeid(T)));
      }
      v = picked;
    }
  }

  static void Write(const Ref<T>& v, Json& out, FieldWriteContext& ctx) {
    T* target = v.Get();
    if (target == nullptr) {
      out = nullptr;
    } else if constexpr (kTemplate || kAsset) {
      out = target->Name();
    } else {
      const auto* object = dynamic_cast<const Object*>(target);
      // A reference to an interface may lead to an asset, which is written in the marked form that
      // Read takes back; other targets are written by their local id.
      if (const auto* asset = dynamic_cast<const Asset*>(object)) {
        out = Json{{"asset", asset->Name()}};
      } else {
        field_detail::WriteLocalRef(object, out, ctx);
      }
    }
  }

  static void Copy(Ref<T>& to, const Ref<T>& from, FieldCloneContext& ctx) {
    T* target = from.Get();
    if constexpr (kTemplate || kAsset) {
      // The clone refers to the same asset or template as the original, so nothing is mapped.
      to = target;
    } else {
      if (target == nullptr) {
        to = nullptr;
        return;
      }
      // The map deals in Object pointers, so an interface pointer is cast to Object first and the
      // result back to T. If the mapped object is not a T, the copy is null.
      Object* mapped = ctx.Map(dynamic_cast<Object*>(target));
      to = dynamic_cast<T*>(mapped);
    }
  }

 private:
  static void ReadAsset(Ref<T>& v, const std::string& name, FieldReadContext& ctx) {
    Asset* asset = ctx.FindAsset(name);
    if (asset == nullptr) return ctx.Error("there is no asset named '" + name + "'");
    // Serves asset fields as well as the marked form for interfaces; the dynamic_cast can also
    // cross from Asset to an interface that the asset's class implements beside it.
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) {
      return ctx.Error("the asset '" + name + "' is of type " + ctx.TypeNameOf(*asset) + ", not " +
                       ctx.TypeName(typeid(T)));
    }
    v = typed;
  }
};

// The operation table of T, built from its codec.
template <class T>
const FieldOps& FieldOpsFor() {
  using C = FieldCodec<T>;
  // Built once per type on first use and shared from then on, so the returned reference stays
  // valid and a FieldSlot can hold its address.
  static const FieldOps ops = [] {
    FieldOps o{};
    o.kind = C::kKind;
    // The table forgets T, and the casts in these functions check nothing, so a table may only be
    // used with a pointer to the type it was made for.
    o.read = [](void* v, const Json& in, FieldReadContext& ctx) {
      C::Read(*static_cast<T*>(v), in, ctx);
    };
    o.write = [](const void* v, Json& out, FieldWriteContext& ctx) {
      C::Write(*static_cast<const T*>(v), out, ctx);
    };
    // A codec without Copy gets plain assignment, which suits numbers, texts and shared assets. A
    // codec whose value can hold references to scene objects needs its own Copy, because
    // assignment would leave the clone pointing at the original's objects.
    if constexpr (requires(T & a, const T& b, FieldCloneContext& ctx) { C::Copy(a, b, ctx); }) {
      o.copy = [](void* to, const void* from, FieldCloneContext& ctx) {
        C::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), ctx);
      };
    } else {
      o.copy = [](void* to, const void* from, FieldCloneContext&) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
      };
    }
    // The test respects the requires clauses of the codecs, so a vector whose elements do not
    // satisfy NonZeroValue gets no isZero, and the entry stays as FieldOps{} made it. The same
    // holds for visitChildren below.
    if constexpr (requires(const T& a) { C::IsZero(a); }) {
      o.isZero = [](const void* v) { return C::IsZero(*static_cast<const T*>(v)); };
    }
    if constexpr (requires(T & a, FieldVisitor & visitor) { C::VisitChildren(a, visitor); }) {
      o.visitChildren = [](void* v, FieldVisitor& visitor) {
        C::VisitChildren(*static_cast<T*>(v), visitor);
      };
    }
    return o;
  }();
  return ops;
}

}  // namespace engine
