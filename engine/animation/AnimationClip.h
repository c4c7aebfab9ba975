#pragma once

#include <string>
#include <vector>

namespace engine {

class FieldVisitor;

// A named call made by an animator when its state's clip passes `time`
// (seconds from the clip's start): the method `functionName`, declared with
// DeclareCalls by a component on the animator's object.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;

  void Fields(FieldVisitor& v);  // "time", "function"
};

// An animation: a length in seconds, whether it loops, and its events. The
// poses themselves are drawn data; the engine only keeps the timing.
// Authored as an "AnimationClip" asset (AnimationClipAsset).
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
