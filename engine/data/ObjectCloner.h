#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class TypeRegistry;

// Copies a live object tree through the field bindings: every object with
// its name, tag, layer, active flag and transform, every component of a
// registered class with its bound fields (then its CopyTo and OnFieldsSet
// hooks). References that point into the tree point into the copy;
// references to anything outside stay as they are. The copy is built dormant; the caller awakens
// it. A component of an unregistered class cannot be copied: the clone fails
// and nothing of it is left.
//
// Errors: run time: a clone that cannot be made gives null, with its located problems in Errors().
class ObjectCloner {
 public:
  explicit ObjectCloner(const TypeRegistry& types) : types_(types) {}

  // The dormant copy under `parent` (a root of the active scene when null),
  // or null with the problems in Errors().
  SceneObject* Clone(const SceneObject& original, SceneObject* parent);
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  struct Pair;
  SceneObject* CopyObject(const SceneObject& from, SceneObject* parent, const std::string& path,
                          std::vector<Pair>& components);

  const TypeRegistry& types_;
  std::map<const Object*, Object*> map_;
  std::vector<std::string> errors_;
};

}  // namespace engine
