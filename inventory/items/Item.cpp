/*
 * Supplies the base behaviour shared by item kinds: typed accessors that throw unless a subclass
 * overrides them, a name for messages, and the common fields. The subclasses' Fields methods call
 * Item::Fields before adding their own.
 */
#include "inventory/items/Item.h"

#include <stdexcept>

#include "engine/data/FieldCodec.h"

Tool* Item::GetTool() { NotImplemented("GetTool"); }
Misc* Item::GetMisc() { NotImplemented("GetMisc"); }
Consumable* Item::GetConsumable() { NotImplemented("GetConsumable"); }
Food* Item::GetFood() { NotImplemented("GetFood"); }
Cloth* Item::GetCloth() { NotImplemented("GetCloth"); }
Weapon* Item::GetWeapon() { NotImplemented("GetWeapon"); }
Repair* Item::GetRepair() { NotImplemented("GetRepair"); }
Money* Item::GetMoney() { NotImplemented("GetMoney"); }
QuestItem* Item::GetQuest() { NotImplemented("GetQuest"); }

// Never returns, which is why the accessors above need no return statement. The message names the
// accessor, the item and its type, or "unregistered" when the type name is empty.
void Item::NotImplemented(const char* accessor) const {
  throw std::logic_error(std::string(accessor) + " is not implemented for the item '" + DebugName() +
                         "' of type " + (TypeName().empty() ? "unregistered" : TypeName()));
}

std::string Item::DebugName() const {
  // An item without an asset name is identified by the name of its LocalName key.
  return Name().empty() ? engine::NameOf(LocalName) : Name();
}

void Item::Fields(engine::FieldVisitor& v) {
  v.Field("ItemType", ItemType);
  v.Field("LocalName", LocalName);
  v.Field("LocalDesc", LocalDesc);
  v.Field("Icon", Icon);
  v.Field("Weight", Weight);
  v.Field("IsStackable", IsStackable);
  v.Field("HasCondition", HasCondition);
  v.Field("IsQuestItem", IsQuestItem);
  v.Field("IsThrowable", IsThrowable);
  v.Field("IsHotbarPlaceable", IsHotbarPlaceable);
  v.Field("IsHandable", IsHandable);
}
