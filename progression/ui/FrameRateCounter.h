#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
class Text;
}  // namespace engine

// The frame-rate counter: counts the frames drawn and the real time they
// took (unscaled, so a slowed or paused game still reads true) and, every
// `_refreshInterval` seconds, shows frames per second, rounded, in `_text`
// through the localisation key `_format` ("{0}" stands for the number).
// Between refreshes it only counts, so it costs a frame next to nothing.
class FrameRateCounter : public engine::Component {
 public:
  // The frames per second shown last (0 before the first refresh).
  int Shown() const { return shown_; }

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void Show(int framesPerSecond);

  engine::Ref<engine::Text> text_;
  std::string format_;
  float refreshInterval_ = 0.5f;
  std::string formatText_;
  int frames_ = 0;
  double elapsed_ = 0.0;
  int shown_ = 0;
};
