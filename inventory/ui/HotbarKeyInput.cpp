/*
 * Turns the authored key names into key codes when the fields are set, then polls those codes in
 * Update and passes the index of a pressed key to the inventory.
 */
#include "inventory/ui/HotbarKeyInput.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/input/Input.h"
#include "inventory/InventoryManager.h"

std::vector<engine::Key> HotbarKeyInput::ParseKeys(const std::vector<std::string>& names,
                                                   engine::FieldContext& ctx, const char* field) {
  std::vector<engine::Key> keys;
  for (const std::string& name : names) {
    const engine::Key key = engine::KeyFromName(name);
    if (key == engine::Key::None) {
      ctx.Error(std::string(field) + ": there is no key named '" + name + "'");
      continue;
    }
    keys.push_back(key);
  }
  return keys;
}

// Relies on Fields having filled keyNames_ first; Update reads only the parsed keys_.
void HotbarKeyInput::OnFieldsSet(engine::FieldContext& ctx) { keys_ = ParseKeys(keyNames_, ctx, "_keys"); }

void HotbarKeyInput::Update() {
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr) return;
  for (size_t n = 0; n < keys_.size(); ++n) {
    // The position in keys_ is the zero-based hotbar entry: the first key sends 0, the second 1.
    if (engine::Input::GetKeyDown(keys_[n])) inventory->UseHotbarItem(static_cast<int>(n));
  }
}

void HotbarKeyInput::Fields(engine::FieldVisitor& v) {
  v.Field("_inventory", inventory_);
  v.Field("_keys", keyNames_);
}
