#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/data/SharedAsset.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// An animation clip authored in data (type "AnimationClip"), named after
// the asset:
//
//   {"type": "AnimationClip", "name": "Hands Hit", "fields": {
//     "length": 0.5, "loop": false,
//     "events": [{"time": 0.2, "function": "HitSignal"}]}}
//
// The length is not negative and every event lies within it and names a
// function.
//
// Errors: bad data: authoring faults are located load errors of its file.
class AnimationClipAsset : public SharedAsset<AnimationClip> {
 public:
  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
};

template <>
struct AssetFor<AnimationClip> {
  using type = AnimationClipAsset;
};

}  // namespace engine
