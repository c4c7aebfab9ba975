#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
class Text;
}  // namespace engine

// A fixed label of a screen, written in the current language: when it
// starts, its Text (`_text`, or the Text on its own object) shows the
// localisation table's text for `_key`.
class LocalizedText : public engine::Component {
 public:
  const std::string& Key() const { return key_; }

  void Start() override;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Text> text_;
  std::string key_;
};
