#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

// The HUD's bar of the breakable the player works on: its name and a fill
// of its health (0..1). Hidden until a target is faced; every hit makes the
// bar pop.
class BreakableView : public engine::Component {
 public:
  static constexpr float PopTime = 0.2f;  // seconds of the pop on a hit

  void Init(const std::string& name, float health);
  void Show();
  void UpdateView(float health);
  void Hide();
  bool IsShown() const;
  float Fill() const;
  const std::string& ObjectName() const;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::Image> healthFiller_;
  engine::Ref<engine::Text> objectName_;
};
