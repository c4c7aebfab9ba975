#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "player/compass/MarkerTypes.h"

namespace engine {
class Image;
class Transform;
struct Sprite;
}  // namespace engine

// One icon on the compass strip, standing for a place in the world. The icon
// shows the sprite of its kind (`_iconsCollection`, indexed by MarkerTypes).
class Marker : public engine::Component {
 public:
  // Remembers the place and shows the icon of `type` (an authored list
  // shorter than the kinds leaves the icon's sprite as it is, logged).
  void Init(MarkerTypes type, engine::Transform* target);

  engine::Image* Image() const { return icon_.Get(); }
  engine::Transform* Target() const { return targetTransform_.Get(); }
  MarkerTypes Type() const { return type_; }
  // The place's world (x, z); (0, 0) once the place is gone.
  engine::Vec2 Position() const;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> icon_;
  std::vector<std::shared_ptr<engine::Sprite>> iconsCollection_;
  engine::Ref<engine::Transform> targetTransform_;
  MarkerTypes type_ = MarkerTypes::QuestPoint;
};
