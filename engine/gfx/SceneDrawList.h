#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace engine {

class Engine;

// One camera's view of the world, in OpenGL's conventions: the view matrix
// maps world points to eye space (x right, y up, looking down -z), the
// projection to clip space (z in -1..1).
struct CameraView {
  const Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Rect pixelRect;
  Camera::ClearFlags clear = Camera::ClearFlags::Skybox;
  Color background;
  Vec3 position{0.0f};
  int cullingMask = -1;
};

// One mesh to draw: a mesh of an asset, or a terrain's height field.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const HeightField> terrain;
  Mat4 model{1.0f};
  Color color = Color::White();      // "_Color" (a property block overrides the material)
  Color emission = Color::Black();   // "_EmissionColor" (black: none)
  std::shared_ptr<Texture> texture;  // "_MainTex"
  bool outlined = false;
  Color outlineColor;
  float outlineWidth = 0.0f;  // world units
  int layer = 0;
};

// A particle drawn as a camera-facing square.
struct Billboard {
  Vec3 position{0.0f};
  float size = 1.0f;  // edge length in world units
  Color color = Color::White();
  int layer = 0;
};

// A sprite renderer's sprite as a quad in its object's XY plane: the
// sprite's pixel size over its pixels per unit, placed by its pivot, tinted.
struct SpriteDraw {
  Mat4 model{1.0f};
  Vec2 min{0.0f};  // the quad's corners in the object's space
  Vec2 max{0.0f};
  Vec2 uvMin{0.0f, 0.0f};
  Vec2 uvMax{1.0f, 1.0f};
  Color color = Color::White();
  std::shared_ptr<Texture> texture;
  int layer = 0;
};

// A text mesh's text in its object's XY plane, read facing +Z as the object
// looks: one font-size point is `kTextMeshUnitsPerPoint` world units.
struct TextDraw {
  static constexpr float kTextMeshUnitsPerPoint = 0.01f;
  Mat4 model{1.0f};
  std::string text;
  float size = 0.36f;  // line height in world units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color color = Color::White();
  int layer = 0;
};

// The light of the scene: one directional light, ambient, fog, the sky.
struct LightingState {
  bool hasSun = false;
  Vec3 sunDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  Color sunColor = Color::White();
  float sunIntensity = 1.0f;
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  bool fog = false;
  SceneLighting::FogMode fogMode = SceneLighting::FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  // The sky's colours overhead and at the horizon (see SkyColors).
  bool hasSky = false;
  Color skyTop;
  Color skyHorizon;
};

// How the scene is turned into draws (the window's settings).
struct SceneDrawOptions {
  Color outlineColor{1.0f, 0.84f, 0.29f, 1.0f};
  float outlineWidth = 0.04f;
  float particleSize = 1.0f;
};

struct SceneDrawList {
  std::vector<CameraView> cameras;  // in drawing order (increasing depth)
  std::vector<MeshDraw> meshes;
  std::vector<Billboard> billboards;
  std::vector<SpriteDraw> sprites;
  std::vector<TextDraw> texts;
  LightingState lighting;
};

// The view and projection of a camera for the current screen. A camera
// noise on the camera or a parent (with an amplitude gain above 0) turns the
// view about its pivot by smooth noise: up to `amplitude gain` degrees of
// pitch and yaw (half as much roll), varying `frequency gain` times as fast as
// at 1, at `time` seconds.
CameraView ViewOf(const Camera& camera, double time = 0.0);

// The noise turn of a camera rig (Euler degrees) at a time.
Vec3 CameraNoiseAngles(float amplitudeGain, float frequencyGain, double time);

// The sky colours of a sky material. A gradient sky names its day colours
// "_DayTopColor" and "_DayHorizonColor" and its night colours
// "_NightTopColor" and "_NightHorizonColor"; "_CubemapTransition" blends day
// (0) into night (1), "_TintColor" tints it (grey 0.5 leaves it as it is, as
// with a cubemap's tint) and "_Exposure" brightens it (1 when not set). A
// missing colour is the other of its pair; false when the material has
// none of the four.
bool SkyColors(const Material& sky, Color& top, Color& horizon);

// Everything the active world draws this frame: active, enabled cameras by
// depth; mesh renderers of active objects with a mesh, skinned mesh
// renderers, terrains (coloured by a renderer of their own object when they
// have one); particles of live particle systems; sprite renderers with a
// sprite and text meshes with a text that are not fully transparent; the
// scene lighting.
//
// Outlines: a renderer is outlined while one of its materials is an outline
// fill (shader "Outline/Fill", or a name ending in "OutlineFill"), drawn in
// that material's "_OutlineColor" and "_OutlineWidth" where set, or while a
// float "_Outline" above 0 is set on its property block or main material.
SceneDrawList BuildSceneDrawList(Engine& engine, const SceneDrawOptions& options = {});

// Whether any part of a box (local bounds through a model matrix) may show
// in a view (clip space of `viewProjection`): false only when the box lies
// wholly outside one side of the view. An empty box (max below min) counts
// as visible.
bool MayShow(const Mat4& viewProjection, const Mat4& model, const Vec3& boundsMin,
             const Vec3& boundsMax);

// Where a particle is: it starts at a point of the system's disc (of the
// shape radius, across the object's forward) chosen by its id, and travels
// along the forward at the start speed for its age.
Vec3 ParticlePosition(const Vec3& origin, const Quat& rotation, float shapeRadius, float speed,
                      uint32_t id, float age);

}  // namespace engine
