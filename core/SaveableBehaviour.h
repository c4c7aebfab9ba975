#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// Base of scene objects that save themselves under their own save name. A
// subclass writes nothing until it is initialised, and initialises itself in
// its Load().
class SaveableBehaviour : public engine::Component {
 public:
  std::string SaveName;

  virtual void Initialize() { isInitialized_ = true; }
  virtual void Save() {}
  virtual void Load() {}
  bool IsInitialized() const { return isInitialized_; }

  void Fields(engine::FieldVisitor& v) { v.SaveKey("SaveName", SaveName); }

 protected:
  bool isInitialized_ = false;
};
