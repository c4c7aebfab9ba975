#include "inventory/containers/ItemsContainer.h"

#include "engine/data/FieldCodec.h"

void ItemsContainer::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_containerName", containerName_);
}
