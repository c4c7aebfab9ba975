#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

struct SafeData;

// The safe's screen line with what the player's code notes say: the code
// split into as many scraps as the safe asks notes for, each scrap's digits
// together, the scraps apart ("4 · 7 · 25"), in the localised sentence of
// `_sentenceCode` ("{0}" in it stands for the scraps).
class SafeNote : public engine::Component {
 public:
  static constexpr int Scraps = 3;

  void Show(const SafeData& data);
  static std::string Scrapped(const SafeData& data);

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Text> text_;
  std::string sentenceCode_;
};
