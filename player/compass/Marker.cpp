/*
 * Ties a compass icon to a transform and picks its sprite by kind; the compass then reads the
 * target's ground position from it on every update.
 */
#include "player/compass/Marker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

void Marker::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", icon_);
  v.Field("_iconsCollection", iconsCollection_);
  v.Field("_targetTransform", targetTransform_);
}

void Marker::Init(MarkerTypes type, engine::Transform* target) {
  type_ = type;
  targetTransform_ = target;
  const auto index = static_cast<size_t>(type);
  // The kind and target are already stored, so a marker without a sprite of its own still works. A
  // list of four entries covers the values 0 to 3.
  if (index >= iconsCollection_.size()) {
    engine::Log::Error("The compass marker has no icon for the kind " + std::string(engine::NameOf(type)));
    return;
  }
  if (engine::Image* icon = icon_.Get()) icon->SetSprite(iconsCollection_[index]);
}

engine::Vec2 Marker::Position() const {
  const engine::Transform* target = targetTransform_.Get();
  if (target == nullptr) return engine::Vec2(0.0f);
  const engine::Vec3 p = target->Position();
  // World z is returned as y, and Compass::PlaceMarker subtracts the player's z from it
  // accordingly.
  return engine::Vec2(p.x, p.z);
}
