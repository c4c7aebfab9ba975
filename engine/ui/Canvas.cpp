/*
 * Fits a screen-space root canvas to the screen and works out which canvas in a nest decides
 * scale, sort order and visibility. The setters for render mode and scaling store their value and
 * end in SyncToScreen(), which also runs on enable and on a screen resize. It returns early until
 * the canvas is awake, so settings made before that take effect in OnEnable().
 * ScreenRootsInHierarchyOrder() gives the event system the roots in the order it walks them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
  v.Field("renderMode", renderMode_);
  v.Field("worldCamera", worldCamera_);
  v.Field("planeDistance", planeDistance_);
  v.Field("sortOrder", sortOrder_);
  v.Field("overrideSorting", overrideSorting_);
  v.Field("scaleMode", scaleMode_);
  v.Field("scaleFactor", constantScale_);
  v.Field("referenceResolution", referenceResolution_);
  v.Field("matchWidthOrHeight", match_);
}

// Runs the authored values through the setters, which replace out-of-range ones: a scaleFactor of
// 0 becomes 1, a match of 1.5 becomes 1.
void Canvas::OnFieldsSet(FieldContext&) {
  SetConstantScaleFactor(constantScale_);
  SetReferenceResolution(referenceResolution_);
  SetMatchWidthOrHeight(match_);
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (renderMode_ != mode) NoteUiChanged();
  renderMode_ = mode;
  SyncToScreen();
}

void Canvas::SetScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  SyncToScreen();
}

void Canvas::SetConstantScaleFactor(float factor) {
  constantScale_ = factor > 0.0f ? factor : 1.0f;
  SyncToScreen();
}

void Canvas::SetReferenceResolution(const Vec2& size) {
  // Both sides stay above zero because SyncToScreen() divides by them; NaN fails the test too and
  // becomes 1.
  referenceResolution_ = Vec2(size.x > 0.0f ? size.x : 1.0f, size.y > 0.0f ? size.y : 1.0f);
  SyncToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = math::Clamp01(match);
  SyncToScreen();
}

// Reads the scale last applied by SyncToScreen(), not the settings; a root that was never synced
// reports 1.
float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  return root ? root->appliedScale_ : 1.0f;
}

UiRect* Canvas::Rect() const {
  return dynamic_cast<UiRect*>(&transform());
}

bool Canvas::IsRootCanvas() const {
  for (SceneObject* o = sceneObject().Parent(); o; o = o->Parent()) {
    if (o->GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (SceneObject* o = sceneObject().Parent(); o; o = o->Parent()) {
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  }
  return root;
}

int Canvas::EffectiveSortOrder() const {
  // Climbs past nested canvases that do not override: order 5 on a plain nested canvas under a
  // root with order 2 yields 2.
  for (const SceneObject* o = &sceneObject(); o; o = o->Parent()) {
    auto* c = o->GetComponent<Canvas>();
    if (c == nullptr) continue;
    if (c->IsRootCanvas() || c->overrideSorting_) return c->sortOrder_;
  }
  return sortOrder_;
}

bool Canvas::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  for (SceneObject* o = sceneObject().Parent(); o; o = o->Parent()) {
    if (auto* c = o->GetComponent<Canvas>(); c && !c->Enabled()) return false;
  }
  return true;
}

void Canvas::SyncToScreen() {
  if (!IsAlive() || !IsAwake() || renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
  UiRect* rect = Rect();
  if (rect == nullptr) return;
  const Vec2 screen = Screen::Size();
  float scale = constantScale_;
  if (scaleMode_ == ScaleMode::ScaleWithScreenSize) {
    // Blending logarithms gives the width and height ratios equal pull. Screen 3840x1080,
    // reference 1920x1080, match 0.5: the logs are 1 and 0, the blend 0.5, the scale 2^0.5, about
    // 1.41.
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    scale = std::exp2(math::LerpUnclamped(logW, logH, match_));
  }
  appliedScale_ = scale;
  rect->SetPivot(Vec2(0.5f, 0.5f));
  // Size times scale gives back the screen size: 1920x1080 at scale 2 is laid out as 960x540.
  rect->SetRootSize(screen / scale);
  rect->SetLocalScale(Vec3(scale, scale, 1.0f));
  rect->SetLocalRotation(IdentityQuat());
  rect->SetAnchoredPosition(screen * 0.5f);
}

Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    if (auto* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

void Canvas::Awake() {
  RegisterWithModule<EventSystem>(this);
  if (ScreenState* screen = Screen::State()) {
    screen->Resized().Listen(this, [this] { SyncToScreen(); });
  }
}

void Canvas::OnEnable() {
  SyncToScreen();
}

std::vector<Canvas*> ScreenRootsInHierarchyOrder(const std::vector<Canvas*>& canvases) {
  const std::vector<Scene*> scenes = Engine::Current().LoadedScenes();
  std::vector<std::pair<std::vector<int>, Canvas*>> roots;
  for (Canvas* c : canvases) {
    if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
    if (c->GetRenderMode() == Canvas::RenderMode::WorldSpace) continue;
    // Filled from the canvas up to its scene, then reversed so that keys compare from the scene
    // down. The third child of the first root object in the second scene gets {1, 0, 2}.
    std::vector<int> key;
    for (Transform* t = &c->transform(); t; t = t->Parent()) key.push_back(t->GetSiblingIndex());
    const Scene* scene = c->sceneObject().GetScene();
    key.push_back(
        static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
    std::reverse(key.begin(), key.end());
    roots.emplace_back(std::move(key), c);
  }
  std::sort(roots.begin(), roots.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (const auto& [key, canvas] : roots) out.push_back(canvas);
  return out;
}

}  // namespace engine
