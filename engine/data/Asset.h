#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataLibrary;

// Base of authored assets (items, settings, sound events, spawn rules, ...).
// Each lives in a file under data/assets/, is loaded once per run by the data
// library, shared by every scene that refers to it (by name, through a
// Ref<T> field) and may keep runtime state: nothing reloads it when a scene
// changes. A class binds its authored fields with a Fields member and is
// registered with TypeRegistry::Register<T>("TypeName").
class Asset : public Object {
 public:
  Asset() = default;
  ~Asset() override;

  const std::string& Name() const { return name_; }
  // The registered type name ("Food").
  const std::string& TypeName() const { return typeName_; }
  // The file it came from, relative to the data folder.
  const std::string& File() const { return file_; }

  // Runs once after every asset of the library has been read, so the assets
  // it refers to are complete.
  virtual void OnLoad() {}

 private:
  friend class DataLibrary;
  std::string name_;
  std::string typeName_;
  std::string file_;
};

}  // namespace engine
