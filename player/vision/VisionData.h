#pragma once

#include "engine/data/FieldVisitor.h"
#include "player/vision/UpdateRayTypes.h"
#include "player/vision/VisionTypes.h"

// One kind of look ray: what it looks for, on which layers (a mask: bit i
// for layer i), how often and how far (metres from one metre behind the
// camera).
struct VisionData {
  VisionTypes Type = VisionTypes::Pickup;
  int Layer = 0;
  UpdateRayTypes UpdateType = UpdateRayTypes::Rarely;
  float Length = 0.0f;
  bool Active = true;

  void Fields(engine::FieldVisitor& v);
};
