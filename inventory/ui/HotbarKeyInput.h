#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

class InventoryManager;

// The desktop keys of the hotbar: pressing key n (authored by key name, for
// example "Alpha1") uses hotbar entry n exactly as a tap on its cell does.
// It sits on the hotbar itself, so while the hotbar is hidden (the pause)
// the keys do nothing. An unknown key name is an error of the data.
class HotbarKeyInput : public engine::Component {
 public:
  void Update() override;

  const std::vector<engine::Key>& Keys() const { return keys_; }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

  // The keys of authored key names; a name that is no key is reported on
  // `ctx` and left out.
  static std::vector<engine::Key> ParseKeys(const std::vector<std::string>& names,
                                            engine::FieldContext& ctx, const char* field);

 private:
  engine::Ref<InventoryManager> inventory_;
  std::vector<std::string> keyNames_;
  std::vector<engine::Key> keys_;
};
