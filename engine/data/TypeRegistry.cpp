/*
 * Stores type registrations and finds them by registered name or by C++ type. Add tests both keys
 * before it stores anything, so a throw leaves the registry as it was. The vector owns each
 * TypeInfo on the heap, and both maps hold plain pointers to these, which stay valid while the
 * vector grows.
 */
#include "engine/data/TypeRegistry.h"

namespace engine {

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
  if (info.name.empty()) throw std::logic_error("a type is registered without a name");
  if (byName_.count(info.name) != 0) {
    throw std::logic_error("the type name '" + info.name + "' is registered twice");
  }
  if (byType_.count(info.type) != 0) {
    throw std::logic_error("the class " + CppTypeName(info.type) + " is registered twice (as '" +
                           byType_.at(info.type)->name + "' and '" + info.name + "')");
  }
  // The argument is moved from here, so the map keys below come from the stored entry.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  const TypeInfo* added = types_.back().get();
  byName_.emplace(added->name, added);
  byType_.emplace(added->type, added);
  return *added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
  const TypeInfo* info = Find(type);
  return info ? info->name : CppTypeName(type);
}

// An entry marked as an asset counts as not registered here; `problem` is written only on failure.
const TypeInfo* TypeRegistry::OfComponent(const Component& component, std::string& problem) const {
  const TypeInfo* info = Of(component);
  if (info != nullptr && !info->isAsset) return info;
  problem = "its component " + CppTypeName(std::type_index(typeid(component))) +
            " is of a class that is not registered";
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace engine
