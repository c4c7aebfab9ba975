#pragma once

#include <string>

#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// Text drawn in the world at its object (labels over objects), with a colour
// whose alpha fades it. Authored fields: "text", "color", "fontSize",
// "alignment".
class TextMesh : public Component {
 public:
  enum class Alignment { Left, Center, Right };

  TextMesh() : Component(ComponentKind::Passive) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }

  void Fields(FieldVisitor& v);

 private:
  std::string text_;
  Color color_ = Color::White();
  float fontSize_ = 36.0f;
  Alignment alignment_ = Alignment::Center;
};

ENGINE_ENUM_NAMES(TextMesh::Alignment, Left, Center, Right)

}  // namespace engine
