/*
 * Binds each shop class to the string it is registered under, so code that holds only the name can
 * reach the type through the registry. Each string repeats its class name and must be changed by
 * hand on a rename.
 */
#include "progression/shop/ShopTypes.h"

#include "engine/data/TypeRegistry.h"
#include "progression/shop/BuyInformationUI.h"
#include "progression/shop/GoodDataObject.h"
#include "progression/shop/GoodPanelUI.h"
#include "progression/shop/NotEnoughCoinsOfferUI.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopContainerHandler.h"
#include "progression/shop/ShopUI.h"

void RegisterShopTypes(engine::TypeRegistry& types) {
  types.Register<ShopUI>("ShopUI");
  types.Register<Shop>("Shop");
  types.Register<ShopContainerHandler>("ShopContainerHandler");
  types.Register<GoodPanelUI>("GoodPanelUI");
  types.Register<NotEnoughCoinsOfferUI>("NotEnoughCoinsOfferUI");
  types.Register<BuyInformationUI>("BuyInformationUI");
  types.Register<GoodDataObject>("GoodDataObject");
}
