#include "progression/ui/MenuSlides.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"

namespace {

// A canvas of no size yet (built, not laid out) still sends screens off
// its reference width.
constexpr float kFallbackWidth = 1920.0f;

}  // namespace

float ScreenWidthOf(const engine::SceneObject& object) {
  const engine::SceneObject* root = &object;
  for (const engine::SceneObject* o = &object; o != nullptr;) {
    if (o->GetComponent<engine::Canvas>() != nullptr) root = o;
    const engine::Transform* parent = o->transform().Parent();
    o = parent != nullptr ? &parent->sceneObject() : nullptr;
  }
  const auto* rect = dynamic_cast<const engine::UiRect*>(&root->transform());
  const float width = rect != nullptr ? rect->Size().x : 0.0f;
  return width > 1.0f ? width : kFallbackWidth;
}
