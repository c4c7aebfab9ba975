#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/FieldContext.h"

// Declarations only: what a class needs to declare its fields. How each kind
// of value is read, written and copied (the codecs, the JSON library, the
// scene graph they resolve references in) is in FieldCodec.h, which the file
// that defines a Fields body includes (the class's .cpp file).

namespace engine {

class FieldVisitor;

// Marks on a bound field.
enum class FieldFlags : uint8_t {
  None = 0,
  NonZero = 1,  // the game divides by it: zero is an authoring error
  SaveKey = 2,  // the key of a save record: must be non-empty and unique
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
  return static_cast<FieldFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

// What the data layer can do with one kind of field value (one table per C++
// type, made by FieldOpsFor<T> from the codecs in FieldCodec.h).
struct FieldOps {
  std::string_view kind;  // "a number", for messages
  void (*read)(void* value, const nlohmann::json& in, FieldReadContext& ctx);
  void (*write)(const void* value, nlohmann::json& out, FieldWriteContext& ctx);
  void (*copy)(void* to, const void* from, FieldCloneContext& ctx);
  bool (*isZero)(const void* value);                          // null: not a number
  void (*visitChildren)(void* value, FieldVisitor& visitor);  // null: no nested fields
};

// One bound field of one object: where its value lives and how to handle it.
struct FieldSlot {
  void* value = nullptr;
  const FieldOps* ops = nullptr;
};

// The codec of one kind of field value and its operation table (both in
// FieldCodec.h).
template <class T>
struct FieldCodec;
template <class T>
const FieldOps& FieldOpsFor();

template <class T>
concept NonZeroValue = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <class T>
concept NonZeroField = NonZeroValue<T> || requires(const T& list) {
  { *std::begin(list) } -> std::convertible_to<double>;
  requires NonZeroValue<std::remove_cvref_t<decltype(*std::begin(list))>>;
};

// Binds the inspector fields of a component, an asset or a plain struct by
// name. A class binds them in one member function that every use of the data
// (reading files, writing, cloning, the data check) goes through, declared in
// its header and defined in its .cpp file next to
// #include "engine/data/FieldCodec.h":
//
//   void Bonfire::Fields(engine::FieldVisitor& v) {
//     Base::Fields(v);                       // the base class's fields, if any
//     v.Field("_speed", speed_);
//     v.Field("_target", target_);          // engine::Ref<Transform>: a local id
//     v.Field("_item", item_);              // engine::Ref<Item>: an asset name
//     v.NonZero("_dayLength", dayLength_);  // the game divides by it
//     v.SaveKey("SaveName", SaveName);      // key of the object's save record
//   }
//
// Supported values: bool, integers, float, double, std::string, enumerations
// with names (EnumNames.h), Vec2/Vec3/Vec4, Quat (as Euler degrees), Color,
// Curve, std::vector and std::array of those, plain structs with their own
// Fields, and Ref<T> to scene objects, transforms and components of the same
// file, to assets and to templates.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class T>
  void Field(std::string_view name, T& value) {
    Visit(name, FieldSlot{&value, &OpsOf<T>()}, FieldFlags::None);
  }
  // A number (or list of numbers) the game divides by.
  template <NonZeroField T>
  void NonZero(std::string_view name, T& value) {
    Visit(name, FieldSlot{&value, &OpsOf<T>()}, FieldFlags::NonZero);
  }
  // The key of a save record (the data check keeps them unique). Needs no
  // codec where it is bound.
  void SaveKey(std::string_view name, std::string& value);

 protected:
  virtual void Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) = 0;

 private:
  template <class T>
  static const FieldOps& OpsOf() {
    // "Incomplete type FieldCodec<...>" here: the Fields body that binds this
    // value is compiled without "engine/data/FieldCodec.h"; define it in the
    // class's .cpp file, which includes that header.
    static_assert(sizeof(FieldCodec<T>) > 0);
    return FieldOpsFor<T>();
  }
};

// A type whose fields are bound by a member `Fields(FieldVisitor&)`.
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

// Calls the Fields of `object` when its type has them.
template <class T>
void VisitFields(T& object, FieldVisitor& v) {
  if constexpr (HasFields<T>) object.Fields(v);
}

}  // namespace engine
