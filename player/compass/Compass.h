#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/compass/MarkerTypes.h"

// One point the compass marks: its kind and the object it follows.
class Marker {
 public:
  Marker(MarkerTypes type, engine::Transform* target) : type_(type), target_(target) {}
  MarkerTypes Type() const { return type_; }
  engine::Transform* Target() const { return target_.Get(); }
  // The target's world (x, z); (0, 0) once the target is gone.
  engine::Vec2 Position() const;

 private:
  MarkerTypes type_;
  engine::Ref<engine::Transform> target_;
};

// Stand-in: the compass strip. So far the tap event the tooltip listens to and
// the list of markers that quests and tasks add and remove; the strip itself,
// its turning with the player's yaw and the marker icons come with the compass.
class Compass : public engine::Component {
 public:
  // The compass's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;

  // A marker of `type` on `target`, kept until DeleteQuestMarker; the compass
  // owns it.
  Marker* CreateMarker(MarkerTypes type, engine::Transform* target);
  // Removes a marker of this compass; an unknown one (or null) changes nothing.
  void DeleteQuestMarker(Marker* marker);
  // The markers in the order they were made.
  std::vector<const Marker*> Markers() const;

 private:
  std::vector<std::unique_ptr<Marker>> questMarkers_;
};
