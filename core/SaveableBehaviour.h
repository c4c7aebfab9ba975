#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// Base for a placed object that keeps one record of its own in the save
// store, under its authored SaveName (the data check keeps these unique and
// clear of the game's fixed keys). The save system calls Load on every such
// object when a scene's game is loaded or started, and Save with every save.
// Contract for subclasses: Save must not write before the object has read or
// made its record, so Load ends with Initialize(), and Save returns early
// while IsInitialized() is false.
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
