#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

class Item;

// One requirement of a construction site: `Count` units of `Item`.
struct BuildingItem {
  engine::Ref<::Item> Item;
  int Count = 0;

  void Fields(engine::FieldVisitor& v);
};
