/*
 * Looks up how much a food restores of a given need, and passes its fields to a visitor.
 */
#include "inventory/items/Food.h"

#include "engine/data/FieldCodec.h"

float Food::GetValue(NeedType need) const {
  switch (need) {
    case NeedType::Temperature:
      return Temperature;
    case NeedType::Energy:
      return Energy;
    case NeedType::Thirst:
      return Thirst;
    case NeedType::Hunger:
      return Hunger;
  }
  // Reached only when `need` holds a value outside the four enumerators.
  return 0.0f;
}

void Food::Fields(engine::FieldVisitor& v) {
  Item::Fields(v);
  v.Field("Type", Type);
  v.Field("Hunger", Hunger);
  v.Field("Thirst", Thirst);
  v.Field("Energy", Energy);
  v.Field("Temperature", Temperature);
}
