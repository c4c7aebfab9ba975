#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataLibrary;

// An object tree authored in data/templates/<Name>.json, ready to be
// instantiated (engine::Instantiate) as often as needed. Fields refer to it
// with Ref<Template> by its name. The file is read once; each instance is
// built fresh from it.
class Template : public Object {
 public:
  Template(const DataLibrary& library, std::string name, std::string file, nlohmann::json root)
      : library_(&library),
        name_(std::move(name)),
        file_(std::move(file)),
        root_(std::move(root)) {}

  const std::string& Name() const { return name_; }
  // The file, relative to the data folder ("templates/Arrow.json").
  const std::string& File() const { return file_; }
  // The root object entry.
  const nlohmann::json& Root() const { return root_; }
  const DataLibrary& Library() const { return *library_; }

 private:
  const DataLibrary* library_;
  std::string name_;
  std::string file_;
  nlohmann::json root_;
};

}  // namespace engine
