#pragma once

#include <string>

#include "engine/data/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its box (also used by layout groups for their children).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                  MiddleRight, LowerLeft, LowerCenter, LowerRight)

// Fractions of a box for an anchor: x from the left (0, 0.5, 1) and y from
// the top (0, 0.5, 1).
Vec2 TextAnchorFraction(TextAnchor anchor);

// A UTF-8 string drawn in a UI rect. Authored fields: the graphic's, "text",
// "fontSize" (at least 1), "font", "alignment", "richText".
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool RichText() const { return richText_; }
  void SetRichText(bool v) { richText_ = v; }

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  std::string text_;
  int fontSize_ = 14;
  std::string font_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
};

}  // namespace engine
