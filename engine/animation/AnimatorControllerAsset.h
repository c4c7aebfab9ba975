#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/data/SharedAsset.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// An animator controller authored in data (type "AnimatorController"),
// named after the asset. States name their clips by AnimationClip asset;
// a transition without "from" leaves from any state:
//
//   {"type": "AnimatorController", "name": "Hands", "fields": {
//     "parameters": [{"name": "Walk", "type": "Bool"},
//                    {"name": "Hit", "type": "Trigger"}],
//     "layers": [{"name": "Base Layer", "defaultState": "Idle",
//       "states": [{"name": "Idle", "clip": "Hands Idle"},
//                  {"name": "Hit", "clip": "Hands Hit", "speed": 1.5}],
//       "transitions": [
//         {"to": "Hit", "conditions": [{"mode": "If", "parameter": "Hit"}]},
//         {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}}
//
// Every fault AnimatorController::Validate finds is a load error.
//
// Errors: bad data: the controller's faults are located load errors of its file.
class AnimatorControllerAsset : public SharedAsset<AnimatorController> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<AnimatorController> {
  using type = AnimatorControllerAsset;
};

}  // namespace engine
