#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "player/vision/IContainsLookEffect.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Highlights its object while the player faces it (or, for resources, while
// they lie near him): switching it on appends the outline materials (the
// mask "OutlineMask" and the fill "OutlineFill", material assets of the data)
// to every renderer of the object and its children, or to the defined
// renderers when `_useDefinedRenderers` is set; the window draws a renderer
// with the fill as a hull of `outlineWidth` metres in `outlineColor`.
// Switching it off takes them out again. Look effects registered with
// AddEffect (or authored) are told when the look starts and ends.
class Outline : public engine::Component {
 public:
  enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

  static constexpr const char* kMaskMaterial = "OutlineMask";
  static constexpr const char* kFillMaterial = "OutlineFill";

  // Only when off / on: a second call changes nothing.
  void EnableOutline();
  void DisableOutline();
  void AddEffect(IContainsLookEffect* effect);
  bool IsEnabled() const { return isEnabled_; }

  Mode OutlineMode() const { return outlineMode_; }
  const engine::Color& OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }

  void Fields(engine::FieldVisitor& v);

 private:
  std::vector<engine::Renderer*> Renderers() const;
  // The two materials appended (the fill as this outline's own copy with its
  // colour and width); null when the data has none.
  void LoadMaterials();

  bool useDefinedRenderers_ = false;
  std::vector<engine::Ref<engine::Renderer>> definedRenderers_;
  Mode outlineMode_ = Mode::OutlineAll;
  engine::Color outlineColor_{1.0f, 0.84f, 0.29f, 1.0f};
  float outlineWidth_ = 0.04f;
  std::vector<engine::Ref<IContainsLookEffect>> additionalEffectsOnLooking_;
  std::shared_ptr<engine::Material> mask_;
  std::shared_ptr<engine::Material> fill_;
  bool isEnabled_ = false;
};

ENGINE_ENUM_NAMES(Outline::Mode, OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette,
                  SilhouetteOnly)
