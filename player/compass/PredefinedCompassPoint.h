#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "player/compass/MarkerTypes.h"

class Marker;

// A fixed place of the scene that marks itself on the compass: half a second
// after it starts it looks for the scene's compass and puts a marker of its
// kind on itself, trying again every half second until a compass is there.
class PredefinedCompassPoint : public engine::Component {
 public:
  static constexpr float DelayBeforeInit = 0.5f;

  void InitMarker();
  Marker* GetMarker() const { return marker_.Get(); }
  MarkerTypes Type() const { return type_; }

  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("InitMarker", &PredefinedCompassPoint::InitMarker);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  MarkerTypes type_ = MarkerTypes::Area;
  engine::Ref<Marker> marker_;
};
