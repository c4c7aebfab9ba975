#include "player/compass/Compass.h"

#include <algorithm>

engine::Vec2 Marker::Position() const {
  const engine::Transform* t = target_.Get();
  if (t == nullptr) return engine::Vec2(0.0f);
  const engine::Vec3 p = t->Position();
  return engine::Vec2(p.x, p.z);
}

Marker* Compass::CreateMarker(MarkerTypes type, engine::Transform* target) {
  questMarkers_.push_back(std::make_unique<Marker>(type, target));
  return questMarkers_.back().get();
}

void Compass::DeleteQuestMarker(Marker* marker) {
  auto it = std::find_if(questMarkers_.begin(), questMarkers_.end(),
                         [marker](const std::unique_ptr<Marker>& m) { return m.get() == marker; });
  if (it != questMarkers_.end()) questMarkers_.erase(it);
}

std::vector<const Marker*> Compass::Markers() const {
  std::vector<const Marker*> out;
  for (const auto& m : questMarkers_) out.push_back(m.get());
  return out;
}
