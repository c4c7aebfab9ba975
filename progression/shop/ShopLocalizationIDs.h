#pragma once

#include <string>

#include "engine/data/EnumNames.h"

// The keys of the shop's texts in the localisation table: the window's
// header, tabs and buttons, its two dialogs and each good's name and
// description ("Shop_Good_" + group + number + "_Name" / "_Desc"). Each
// value's name is its key.
#define FROSTBOUND_SHOP_LOCALIZATION_IDS(X)                                                     \
  X(Shop_Header) X(Shop_Filter_Resources) X(Shop_Filter_WeaponsTools) X(Shop_Filter_Clothes)    \
  X(Shop_Filter_Food) X(Shop_Filter_Currency) X(Shop_NotEnoughCoins) X(Shop_GetCoins)           \
  X(Shop_Count) X(Shop_Congratulations) X(Shop_YouBuyedSomething) X(Shop_GoToContainer)         \
  X(Shop_PickUp)                                                                                \
  X(Shop_Good_Resources1_Name) X(Shop_Good_Resources1_Desc) X(Shop_Good_Resources2_Name)        \
  X(Shop_Good_Resources2_Desc) X(Shop_Good_Resources3_Name) X(Shop_Good_Resources3_Desc)        \
  X(Shop_Good_Resources4_Name) X(Shop_Good_Resources4_Desc)                                     \
  X(Shop_Good_WeaponTools1_Name) X(Shop_Good_WeaponTools1_Desc) X(Shop_Good_WeaponTools2_Name)  \
  X(Shop_Good_WeaponTools2_Desc) X(Shop_Good_WeaponTools3_Name) X(Shop_Good_WeaponTools3_Desc)  \
  X(Shop_Good_WeaponTools4_Name) X(Shop_Good_WeaponTools4_Desc)                                 \
  X(Shop_Good_Food1_Name) X(Shop_Good_Food1_Desc) X(Shop_Good_Food2_Name)                       \
  X(Shop_Good_Food2_Desc) X(Shop_Good_Food3_Name) X(Shop_Good_Food3_Desc)                       \
  X(Shop_Good_Food4_Name) X(Shop_Good_Food4_Desc)                                               \
  X(Shop_Good_Clothes1_Name) X(Shop_Good_Clothes1_Desc) X(Shop_Good_Clothes2_Name)              \
  X(Shop_Good_Clothes2_Desc) X(Shop_Good_Clothes3_Name) X(Shop_Good_Clothes3_Desc)              \
  X(Shop_Good_Clothes4_Name) X(Shop_Good_Clothes4_Desc)

enum class ShopLocalizationIDs {
#define FROSTBOUND_SHOP_LOCALIZATION_ID(name) name,
  FROSTBOUND_SHOP_LOCALIZATION_IDS(FROSTBOUND_SHOP_LOCALIZATION_ID)
#undef FROSTBOUND_SHOP_LOCALIZATION_ID
};

const engine::EnumTable<ShopLocalizationIDs>& EnumNames(ShopLocalizationIDs);

// The text of a key in the current language (the key itself when the table lacks it).
std::string Localize(ShopLocalizationIDs id);
