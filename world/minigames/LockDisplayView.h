#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The safe's small display: the digits typed so far followed by one star for
// each digit still missing, on an image whose colour tells the state (its
// own colour while typing, the correct or the error colour after a full
// entry).
class LockDisplayView : public engine::Component {
 public:
  static constexpr const char* Star = "*";

  void Initialize(int length);
  void UpdatePasswordText(const std::string& input, int passwordLength);
  void RenderDefault() { ChangeColor(defaultColor_); }
  void RenderCorrect() { ChangeColor(correctColor_); }
  void RenderError() { ChangeColor(errorColor_); }
  void ChangeColor(const engine::Color& color);
  const std::string& Shown() const;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> image_;
  engine::Color errorColor_ = engine::Color{0.85f, 0.2f, 0.2f, 1.0f};
  engine::Color correctColor_ = engine::Color{0.2f, 0.8f, 0.3f, 1.0f};
  engine::Ref<engine::Text> displayText_;
  engine::Color defaultColor_ = engine::Color::White();
};
