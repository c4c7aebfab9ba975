/*
 * Turns the live objects of an engine into one flat, per-frame list of what to draw, without
 * issuing any graphics calls. BuildSceneDrawList gathers the enabled cameras, then meshes,
 * terrains, particles, sprites and texts, and finally the lighting, copying values out of the
 * components as it goes. Materials are boiled down to a few colours, a texture and an outline
 * through a cache that lives for a single build. The helpers for camera views, sky colours,
 * particle positions and bounds tests take what they need as arguments and keep no state between
 * calls.
 */
#include "engine/gfx/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraNoise.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Leaves the transform's scale out, so a scaled parent cannot distort a view built from this
// matrix.
Mat4 RigidMatrix(const Transform& t) {
  return glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

// Matches on the shader name or on the end of the material name: "RedOutlineFill" counts, while
// "OutlineFill 2" needs the shader to match. The size check must come first, because subtracting
// the suffix length from a shorter name would wrap around.
bool IsOutlineFill(const Material& m) {
  const std::string& n = m.Name();
  static const std::string kSuffix = "OutlineFill";
  return m.Shader() == "Outline/Fill" ||
         (n.size() >= kSuffix.size() && n.compare(n.size() - kSuffix.size(), kSuffix.size(),
                                                  kSuffix) == 0);
}

// What a material list gives a draw; worked out once per list of shared
// materials in a frame (thousands of renderers share a few materials).
struct SurfaceOfMaterials {
  Color color = Color::White();
  Color emission = Color::Black();
  std::shared_ptr<Texture> texture;
  bool outlined = false;
  Color outlineColor;
  float outlineWidth = 0.0f;
  float outlineFloat = 0.0f;  // "_Outline" of the main material
};

// The first non-null material that is neither an outline fill nor an outline mask supplies the
// colour, emission and texture. Fill materials only switch the outline on; with several of them,
// the last one decides its colour and width. An empty list, or one holding only nulls, leaves the
// struct's defaults: white, no emission, no texture.
SurfaceOfMaterials OfMaterials(const std::vector<std::shared_ptr<Material>>& materials,
                               const SceneDrawOptions& options) {
  SurfaceOfMaterials out;
  const Material* main = nullptr;
  for (const auto& m : materials) {
    if (m == nullptr) continue;
    if (IsOutlineFill(*m)) {
      out.outlined = true;
      out.outlineColor = m->HasProperty("_OutlineColor") ? m->GetColor("_OutlineColor")
                                                         : options.outlineColor;
      out.outlineWidth = m->HasProperty("_OutlineWidth") ? m->GetFloat("_OutlineWidth")
                                                         : options.outlineWidth;
    } else if (main == nullptr && m->Name().find("OutlineMask") == std::string::npos) {
      main = m.get();
    }
  }
  if (main != nullptr) {
    out.color = main->MainColor();
    if (main->HasProperty("_EmissionColor")) out.emission = main->GetColor("_EmissionColor");
    out.texture = main->MainTexture();
    out.outlineFloat = main->GetFloat("_Outline");
  }
  return out;
}

// Fills the colour, emission, texture and outline of a draw from a renderer.
class Surfaces {
 public:
  explicit Surfaces(const SceneDrawOptions& options) : options_(options) {}

  // Works in layers, later ones winning: the material's surface, then the renderer's property
  // block, then the outline fallback. The block has to be read before the fallback because it may
  // change the "_Outline" value that the fallback tests.
  void Fill(const Renderer& r, MeshDraw& d) {
    const auto& materials = r.SharedMaterials();
    const SurfaceOfMaterials* s = nullptr;
    // Only single-material lists are cached, since one pointer is then the whole key. Empty and
    // longer lists are worked out again for each renderer.
    if (materials.size() == 1) {
      auto it = single_.find(materials.front().get());
      if (it == single_.end()) {
        it = single_.emplace(materials.front().get(), OfMaterials(materials, options_)).first;
      }
      s = &it->second;
    }
    // Declared outside the branch so that the pointer taken to it below stays valid for the rest
    // of the function.
    SurfaceOfMaterials own;
    if (s == nullptr) {
      own = OfMaterials(materials, options_);
      s = &own;
    }
    d.color = s->color;
    d.emission = s->emission;
    d.texture = s->texture;
    d.outlined = s->outlined;
    d.outlineColor = s->outlineColor;
    d.outlineWidth = s->outlineWidth;
    float outline = s->outlineFloat;
    if (r.HasPropertyBlock()) {
      const MaterialPropertyBlock& block = r.PropertyBlock();
      if (block.HasProperty(Material::kMainColor)) d.color = block.GetColor(Material::kMainColor);
      if (block.HasProperty("_EmissionColor")) d.emission = block.GetColor("_EmissionColor");
      if (block.GetTexture(Material::kMainTexture)) {
        d.texture = block.GetTexture(Material::kMainTexture);
      }
      if (block.HasProperty("_Outline")) outline = block.GetFloat("_Outline");
    }
    // An outline from a fill material keeps its own colour and width. Otherwise a positive
    // "_Outline" turns one on with the option values, so a block value of 0 cancels an outline
    // asked for by the main material but not one from a fill material.
    if (!d.outlined && outline > 0.0f) {
      d.outlined = true;
      d.outlineColor = options_.outlineColor;
      d.outlineWidth = options_.outlineWidth;
    }
  }

 private:
  // Held by reference, so the options must outlive this object.
  const SceneDrawOptions& options_;
  // Keyed by address and not refreshed: a material changed after its first use here would still
  // give the old surface, so an instance should not be kept across frames. Pointers to the stored
  // values survive later insertions, as unordered_map does not move its elements.
  std::unordered_map<const Material*, SurfaceOfMaterials> single_;
};

// A well-mixed 32-bit hash of a particle id and a salt, as a float in [0, 1).
float Unit(uint32_t id, uint32_t salt) {
  uint32_t x = id * 0x9E3779B1u ^ (salt * 0x85EBCA77u + 0x165667B1u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // Keeps the top 24 bits, which a float holds exactly. Dividing the full 32-bit value by 2^32
  // could round up to 1.0 and break the half-open range.
  return static_cast<float>(x >> 8) / 16777216.0f;
}

}  // namespace

// The three phases differ, so the result is not zero at time 0: each wave starts at about (0 +
// 0.96 + 0.24) / 3 = 0.4, and an amplitude of 2 gives roughly (0.8, 0.8, 0.4). The third angle
// swings half as far as the others.
Vec3 CameraNoiseAngles(float amplitudeGain, float frequencyGain, double time) {
  // Sums of incommensurate sines: smooth, never repeating exactly, in [-1, 1].
  auto wave = [time, frequencyGain](double a, double b, double c) {
    // Stays in double until the sines are taken, so the motion remains smooth when the engine has
    // run for a long time.
    const double t = time * frequencyGain;
    return static_cast<float>((std::sin(t * a) + std::sin(t * b + 1.3) + std::sin(t * c + 2.9)) /
                              3.0);
  };
  return Vec3(wave(7.1, 11.3, 17.9), wave(6.3, 9.7, 15.1), 0.5f * wave(5.3, 8.9, 13.7)) *
         amplitudeGain;
}

CameraView ViewOf(const Camera& camera, double time) {
  CameraView v;
  v.camera = &camera;
  const Transform& t = camera.transform();
  Mat4 world = RigidMatrix(t);
  const CameraNoise* noise = camera.GetComponentInParent<CameraNoise>();
  if (noise != nullptr && noise->IsActiveAndEnabled() && noise->AmplitudeGain() > 0.0f) {
    const Vec3 pivot = noise->PivotOffset();
    // Read from right to left: move the pivot to the origin, rotate, move back. The pivot is in
    // the camera's local space, and with a non-zero one the eye itself swings around it as well as
    // turning.
    world = world * glm::translate(Mat4(1.0f), pivot) *
            glm::mat4_cast(math::Euler(
                CameraNoiseAngles(noise->AmplitudeGain(), noise->FrequencyGain(), time))) *
            glm::translate(Mat4(1.0f), -pivot);
  }
  // Eye space looks down -z; the engine's cameras look along +z.
  const Mat4 flip = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  // The flip must come after the inverse, as it acts on eye-space coordinates. Being a mirror, it
  // also reverses the winding of triangles on screen.
  v.view = flip * glm::inverse(world);
  const float aspect = camera.Aspect();
  if (camera.Orthographic()) {
    // The orthographic size is half the visible height: size 5 with aspect 2 shows 10 units by 20.
    const float h = camera.OrthographicSize();
    v.projection = glm::ortho(-h * aspect, h * aspect, -h, h, camera.NearClip(), camera.FarClip());
  } else {
    v.projection = glm::perspective(camera.FieldOfView() * math::kDeg2Rad, aspect,
                                    camera.NearClip(), camera.FarClip());
  }
  v.pixelRect = camera.PixelRect();
  v.clear = camera.GetClearFlags();
  v.background = camera.BackgroundColor();
  v.position = t.Position();
  v.cullingMask = camera.CullingMask();
  return v;
}

// Returns false and leaves both outputs untouched when the material has none of the four gradient
// colours. A missing partner in a pair borrows the other colour, and a missing day or night pair
// borrows the other pair, so the blend below has four usable colours.
bool SkyColors(const Material& sky, Color& top, Color& horizon) {
  auto pair = [&sky](const char* a, const char* b, Color& outA, Color& outB) {
    const bool hasA = sky.HasProperty(a);
    const bool hasB = sky.HasProperty(b);
    if (!hasA && !hasB) return false;
    outA = sky.GetColor(hasA ? a : b);
    outB = sky.GetColor(hasB ? b : a);
    return true;
  };
  Color dayTop, dayHorizon, nightTop, nightHorizon;
  const bool day = pair("_DayTopColor", "_DayHorizonColor", dayTop, dayHorizon);
  const bool night = pair("_NightTopColor", "_NightHorizonColor", nightTop, nightHorizon);
  if (!day && !night) return false;
  if (!day) {
    dayTop = nightTop;
    dayHorizon = nightHorizon;
  }
  if (!night) {
    nightTop = dayTop;
    nightHorizon = dayHorizon;
  }
  const float t = math::Clamp01(sky.GetFloat("_CubemapTransition"));
  const Color tint = sky.HasProperty("_TintColor") ? sky.GetColor("_TintColor")
                                                   : Color(0.5f, 0.5f, 0.5f, 1.0f);
  const float exposure = sky.HasProperty("_Exposure") ? sky.GetFloat("_Exposure") : 1.0f;
  auto finish = [&](const Color& d, const Color& n) {
    const Color c = Color::Lerp(d, n, t);
    // The factor 2 makes a tint of 0.5 neutral: a channel of 0.4 gives 0.4 * 0.5 * 2 = 0.4 at
    // exposure 1. Results may exceed 1, as nothing is clamped here.
    return Color(c.r * tint.r * 2.0f * exposure, c.g * tint.g * 2.0f * exposure,
                 c.b * tint.b * 2.0f * exposure, 1.0f);
  };
  top = finish(dayTop, nightTop);
  horizon = finish(dayHorizon, nightHorizon);
  return true;
}

// A conservative test: false means the box is certainly out of view, while true may still be given
// for a box just past a corner of the view. Inverted bounds count as unknown and give true.
bool MayShow(const Mat4& viewProjection, const Mat4& model, const Vec3& boundsMin,
             const Vec3& boundsMax) {
  if (boundsMax.x < boundsMin.x || boundsMax.y < boundsMin.y || boundsMax.z < boundsMin.z) {
    return true;
  }
  const Mat4 m = viewProjection * model;
  // Clip-space corners: outside a side when, for every corner, x > w (and so on).
  int outside[6] = {0, 0, 0, 0, 0, 0};
  // The three low bits of i choose min or max per axis, which visits all eight corners; i = 5 is
  // (max x, min y, max z).
  for (int i = 0; i < 8; ++i) {
    const Vec4 c = m * Vec4((i & 1) ? boundsMax.x : boundsMin.x, (i & 2) ? boundsMax.y : boundsMin.y,
                            (i & 4) ? boundsMax.z : boundsMin.z, 1.0f);
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  for (int side : outside) {
    // All eight corners must fail against the same side. Corners lying outside different sides
    // prove nothing, since a large box around the whole view looks just like that.
    if (side == 8) return false;
  }
  return true;
}

// Computed afresh from id and age, so a particle needs no stored position and the same id keeps
// its path from frame to frame. Since the current origin and rotation are used, live particles
// move along with their emitter.
Vec3 ParticlePosition(const Vec3& origin, const Quat& rotation, float shapeRadius, float speed,
                      uint32_t id, float age) {
  // An even spread over the disc: radius by the square root.
  const float angle = Unit(id, 1) * 2.0f * math::kPi;
  // Half the radius encloses a quarter of the disc's area, and sqrt(0.25) = 0.5 puts exactly a
  // quarter of the particles there. Without the root they would crowd the centre.
  const float r = std::sqrt(Unit(id, 2)) * shapeRadius;
  const Vec3 local(std::cos(angle) * r, std::sin(angle) * r, speed * age);
  return origin + rotation * local;
}

// Nothing is filtered per camera here: views carry their culling mask and items their layer, so
// one list serves all the cameras.
SceneDrawList BuildSceneDrawList(Engine& engine, const SceneDrawOptions& options) {
  SceneDrawList out;
  std::vector<Camera*> cameras = engine.FindAll<Camera>();
  std::erase_if(cameras, [](Camera* c) { return !c->IsActiveAndEnabled(); });
  // Lower depths come first, and the stable sort keeps cameras of equal depth in the order they
  // were found.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  const double now = engine.Clock().time;
  for (Camera* c : cameras) out.cameras.push_back(ViewOf(*c, now));

  Surfaces surfaces(options);
  auto addMesh = [&](Renderer& r, const std::shared_ptr<const Mesh>& mesh) {
    if (!r.IsActiveAndEnabled() || mesh == nullptr || mesh->triangles.empty()) return;
    MeshDraw d;
    d.mesh = mesh;
    d.model = r.transform().LocalToWorld();
    d.layer = r.sceneObject().Layer();
    surfaces.Fill(r, d);
    out.meshes.push_back(std::move(d));
  };
  for (Renderer* r : engine.FindAll<Renderer>()) addMesh(*r, r->DrawnMesh());
  for (Terrain* t : engine.FindAll<Terrain>()) {
    if (!t->IsActiveAndEnabled() || t->Field() == nullptr || !t->Field()->Valid()) continue;
    MeshDraw d;
    d.terrain = t->Field();
    // Terrains are laid out from their position, neither rotated nor scaled.
    d.model = glm::translate(Mat4(1.0f), t->transform().Position());
    d.layer = t->sceneObject().Layer();
    // A terrain without a Renderer keeps the default surface of MeshDraw.
    if (Renderer* r = t->sceneObject().GetComponent<Renderer>()) surfaces.Fill(*r, d);
    out.meshes.push_back(std::move(d));
  }

  for (ParticleSystem* p : engine.FindAll<ParticleSystem>()) {
    if (!p->IsActiveAndEnabled() || p->ParticleCount() == 0) continue;
    const Transform& t = p->transform();
    const Vec3 origin = t.Position();
    const Quat rotation = t.Rotation();
    // Ages and ids are parallel arrays: index i must mean the same particle in both.
    const auto& ages = p->ParticleAges();
    const auto& ids = p->ParticleIds();
    for (size_t i = 0; i < ages.size(); ++i) {
      Billboard b;
      b.position =
          ParticlePosition(origin, rotation, p->ShapeRadius(), p->StartSpeed(), ids[i], ages[i]);
      b.size = p->StartSize() * options.particleSize;
      b.color = p->StartColor();
      b.layer = p->sceneObject().Layer();
      out.billboards.push_back(b);
    }
  }

  for (SpriteRenderer* r : engine.FindAll<SpriteRenderer>()) {
    // Written as a negated comparison so that a NaN alpha is skipped too.
    if (!r->IsActiveAndEnabled() || r->GetSprite() == nullptr || !(r->GetColor().a > 0.0f)) continue;
    const Sprite& sprite = *r->GetSprite();
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const Vec2 size = sprite.rectSize / ppu;
    SpriteDraw d;
    d.model = r->transform().LocalToWorld();
    // The pivot is a fraction of the size: a 200 x 100 pixel rect at 100 pixels per unit is 2 x 1,
    // and pivot (0.5, 0.5) makes it run from (-1, -0.5) to (1, 0.5).
    d.min = -sprite.pivot * size;
    d.max = d.min + size;
    const Texture* t = sprite.texture.get();
    if (t != nullptr && t->width > 0 && t->height > 0) {
      const Vec2 texSize(static_cast<float>(t->width), static_cast<float>(t->height));
      d.uvMin = sprite.rectPosition / texSize;
      d.uvMax = (sprite.rectPosition + sprite.rectSize) / texSize;
    }
    // Swapping the texture coordinates mirrors the picture only; the quad stays where it is, even
    // with an off-centre pivot.
    if (r->FlipX()) std::swap(d.uvMin.x, d.uvMax.x);
    if (r->FlipY()) std::swap(d.uvMin.y, d.uvMax.y);
    d.color = r->GetColor();
    d.texture = sprite.texture;
    d.layer = r->sceneObject().Layer();
    out.sprites.push_back(std::move(d));
  }
  for (TextMesh* m : engine.FindAll<TextMesh>()) {
    if (!m->IsActiveAndEnabled() || m->GetText().empty() || !(m->Alpha() > 0.0f)) continue;
    TextDraw d;
    d.model = m->transform().LocalToWorld();
    d.text = m->GetText();
    d.size = m->FontSize() * TextDraw::kTextMeshUnitsPerPoint;
    switch (m->GetAlignment()) {
      case TextMesh::Alignment::Left: d.alignment = TextAnchor::MiddleLeft; break;
      case TextMesh::Alignment::Center: d.alignment = TextAnchor::MiddleCenter; break;
      case TextMesh::Alignment::Right: d.alignment = TextAnchor::MiddleRight; break;
    }
    d.color = m->GetColor();
    d.layer = m->sceneObject().Layer();
    out.texts.push_back(std::move(d));
  }

  LightingState& l = out.lighting;
  SceneLighting* lighting = SceneLighting::Current();
  Light* sun = lighting != nullptr ? lighting->Sun() : nullptr;
  // A disabled sun is treated like a missing one, and the first enabled directional light found
  // stands in. If there is none, hasSun is not set.
  if (sun == nullptr || !sun->IsActiveAndEnabled()) {
    sun = nullptr;
    for (Light* candidate : engine.FindAll<Light>()) {
      if (candidate->IsActiveAndEnabled() && candidate->GetType() == Light::Type::Directional) {
        sun = candidate;
        break;
      }
    }
  }
  if (sun != nullptr) {
    l.hasSun = true;
    l.sunDirection = math::Normalized(sun->transform().Rotation() * vec3::forward);
    l.sunColor = sun->GetColor();
    l.sunIntensity = sun->Intensity();
  }
  if (lighting != nullptr) {
    const Color a = lighting->AmbientColor();
    const float k = lighting->AmbientIntensity();
    // The ambient intensity is multiplied in here, whereas the sun's colour and intensity are
    // passed on separately.
    l.ambient = Color(a.r * k, a.g * k, a.b * k, 1.0f);
    l.fog = lighting->Fog();
    l.fogMode = lighting->GetFogMode();
    l.fogColor = lighting->FogColor();
    l.fogDensity = lighting->FogDensity();
    l.fogStart = lighting->FogStart();
    l.fogEnd = lighting->FogEnd();
    if (lighting->SkyMaterial() != nullptr) {
      l.hasSky = SkyColors(*lighting->SkyMaterial(), l.skyTop, l.skyHorizon);
    }
  }
  return out;
}

}  // namespace engine
