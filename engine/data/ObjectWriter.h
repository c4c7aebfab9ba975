#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class TypeRegistry;

// Writes a live object tree as an object entry (the format of template
// files), every component of a registered class with all its bound fields.
// References inside the tree become local ids (only referenced objects and
// components get one); a reference to an object outside the tree cannot be
// written and is reported. What ObjectBuilder reads back is the same tree.
//
// Errors: bad data: what cannot be written (a reference out of the written objects, a value without
// a name) is a located error in Errors().
class ObjectWriter {
 public:
  explicit ObjectWriter(const TypeRegistry& types) : types_(types) {}

  nlohmann::json Write(const SceneObject& root);
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  const TypeRegistry& types_;
  std::vector<std::string> errors_;
};

}  // namespace engine
