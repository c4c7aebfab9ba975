#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {

// One registered component or asset class.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isAsset = false;
  std::unique_ptr<Component> (*makeComponent)() = nullptr;
  std::unique_ptr<Asset> (*makeAsset)() = nullptr;
  // Visits the fields of an instance (nothing for a class without Fields).
  void (*fields)(Object& object, FieldVisitor& visitor) = nullptr;
  // The class's OnFieldsSet (null when it has none).
  void (*fieldsSet)(Object& object, FieldContext& ctx) = nullptr;
  const NamedCalls* calls = nullptr;  // components' methods callable by name
};

// The classes that data files may name. Every component and asset class that
// scenes, templates or asset files use is registered once at start-up, one
// line per class:
//
//   types.Register<Bonfire>("Bonfire");
//   types.Register<Food>("Food");          // an Asset subclass
//
// The class needs a default constructor; its authored fields come from its
// Fields member (FieldVisitor.h). A class whose fields need more than a
// value each (kept in a range, checked against each other, or used to build
// what the class holds) also has
//
//   void OnFieldsSet(engine::FieldContext& ctx);
//
// called once its fields were read from data (a component entry or an
// override with "fields", every asset) or copied onto a clone, before the
// object wakes. It brings the values in range as the class's setters do and
// reports what cannot be mended with ctx.Error (the file then fails to
// load, naming the object).
//
// Errors: a programmer's mistake: registering a type twice or without a name throws
// std::logic_error; OfComponent of an unregistered class gives null with `problem`.
class TypeRegistry {
 public:
  template <class T>
  const TypeInfo& Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>,
                  "only components and assets can be registered");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered class must be concrete and default-constructible");
    TypeInfo info;
    info.name = std::move(name);
    info.type = std::type_index(typeid(T));
    info.fields = [](Object& object, FieldVisitor& v) { VisitFields(static_cast<T&>(object), v); };
    if constexpr (requires(T & t, FieldContext & ctx) { t.OnFieldsSet(ctx); }) {
      info.fieldsSet = [](Object& object, FieldContext& ctx) {
        static_cast<T&>(object).OnFieldsSet(ctx);
      };
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      info.isAsset = true;
      info.makeAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    } else {
      info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      info.calls = NamedCallsFor<T>();
    }
    return Add(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registration of an instance's own (most derived) class.
  const TypeInfo* Of(const Object& object) const { return Find(std::type_index(typeid(object))); }
  // Registered name, or the C++ name for a class that is not registered.
  std::string NameOf(std::type_index type) const;
  // The registration of a component's class; null, with `problem` saying
  // so, for a class that is not registered.
  const TypeInfo* OfComponent(const Component& component, std::string& problem) const;
  std::vector<const TypeInfo*> All() const;

 private:
  const TypeInfo& Add(TypeInfo info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, const TypeInfo*, std::less<>> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Calls the OnFieldsSet of `object` (of the class `info`) when it has one.
inline void FieldsSet(const TypeInfo& info, Object& object, FieldContext& ctx) {
  if (info.fieldsSet != nullptr) info.fieldsSet(object, ctx);
}

// The demangled C++ name of a type.
std::string CppTypeName(std::type_index type);

}  // namespace engine
