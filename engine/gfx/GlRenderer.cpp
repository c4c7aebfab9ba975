/*
 * Draws a frame with OpenGL 3.3: each camera's view of the scene, then the UI on top. Init must
 * succeed first, because it makes the programs, the white texture and the dynamic buffer the
 * passes use. Draw clears the target, runs DrawCamera per camera (clear, sky, opaque meshes,
 * see-through meshes, world quads) and ends with DrawUi. MeshFor and TextureFor upload on first
 * use and keep the results in caches keyed by object address. GL state carries over between
 * passes, so the order of the state calls matters.
 */
#include "engine/gfx/GlRenderer.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

// The extrusion is added after the model matrix along the unit normal, so uExtrude is a distance
// in world units whatever the model's scale, and 0 leaves the surface in place. Locations 0 to 2
// must match the attribute pointers set in MeshFor.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProj;
uniform float uExtrude;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 w = uModel * vec4(aPos, 1.0);
  w.xyz += n * uExtrude;
  vWorld = w.xyz;
  vNormal = n;
  vUv = aUv;
  gl_Position = uProj * uView * w;
}
)";

// Shared by the mesh and billboard fragment shaders. It has no #version line because it is joined
// between a head, which must start with that line, and a body that calls ApplyFog. The factor f is
// the share of the surface's own colour that remains. Linear fog from 10 to 50 at distance 20
// gives (50 - 20) / 40 = 0.75. With density 0.02 at distance 100, mode 2 gives exp(-2), about
// 0.14, and mode 3 gives exp(-4), about 0.02.
const char* kFogFunction = R"(
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCamPos;
vec3 ApplyFog(vec3 c, vec3 world) {
  if (uFogMode == 0) return c;
  float d = length(world - uCamPos);
  float f = 1.0;
  if (uFogMode == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
  else if (uFogMode == 2) f = exp(-uFogParams.x * d);
  else f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
  return mix(uFogColor, c, clamp(f, 0.0, 1.0));
}
)";

const char* kMeshFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 frag;
)";

// uSunDir is the direction the light travels, hence the minus sign, and it must have unit length
// because only the normal is normalised here. Interpolation between vertices shortens normals, so
// that step cannot be dropped. With ambient 0.2, a white sun and ndl 0.5, the base colour is
// multiplied by 0.7. Unlit draws ignore the emission as well but still receive fog.
const char* kMeshFragmentBody = R"(
void main() {
  vec4 base = uColor * texture(uTex, vUv);
  vec3 c = base.rgb;
  if (uLit == 1) {
    float ndl = max(dot(normalize(vNormal), -uSunDir), 0.0);
    c = base.rgb * (uAmbient + uSunColor * ndl) + uEmission;
  }
  frag = vec4(ApplyFog(c, vWorld), base.a);
}
)";

// Makes one triangle that covers the screen from the vertex number alone, without a buffer.
// Numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3).
const char* kSkyVertex = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Turns each pixel back into a view direction. gl_FragCoord counts from the window's corner, so
// the viewport origin is subtracted first; otherwise a camera with a smaller rectangle would show
// a shifted sky. Below the horizon the colour darkens by up to a quarter, reached at dir.y =
// -0.25; at -0.125 the factor is 0.875.
const char* kSkyFragment = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec4 uViewport;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 frag;
void main() {
  vec2 ndc = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw * 2.0 - 1.0;
  vec4 p = uInvViewProj * vec4(ndc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w - uCamPos);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 c = mix(uHorizon, uTop, pow(up, 0.6));
  if (dir.y < 0.0) c = uHorizon * (1.0 - 0.25 * clamp(-dir.y * 4.0, 0.0, 1.0));
  frag = vec4(c, 1.0);
}
)";

const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProj * uView * vec4(aPos, 1.0);
}
)";

// World quads: particles (round, soft), sprites (a texture) and 3D texts
// (the font atlas's coverage).
const char* kBillboardFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTex;
out vec4 frag;
)";

const char* kBillboardFragmentBody = R"(
void main() {
  vec4 c = vColor;
  if (uMode == 0) {
    float r = length(vUv * 2.0 - 1.0);
    c.a *= clamp(1.0 - r, 0.0, 1.0) * 1.6;
  } else if (uMode == 1) {
    c *= texture(uTex, vUv);
  } else {
    c.a *= texture(uTex, vUv).r;
  }
  if (c.a <= 0.003) discard;
  frag = vec4(ApplyFog(c.rgb, vWorld), min(c.a, 1.0));
}
)";

// Maps pixels with the origin at the lower left to clip space. On a 1280 by 720 screen the point
// (640, 180) becomes (0, -0.5).
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 1 is text and any other value is an image. These numbers are separate from the billboard
// shader's, where text is mode 2.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 frag;
void main() {
  if (uMode == 1) frag = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
  else frag = vColor * texture(uTex, vUv);
}
)";

// Returns 0 on failure with the driver's log in `error`, and leaves no shader object behind. Logs
// longer than the buffer are cut short.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
  GLuint s = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const std::string& vs, const std::string& fs, std::string& error) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
  if (v == 0) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
  if (f == 0) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // The program keeps attached shaders alive, so they can be released now whether or not the link
  // worked; they go away together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Uniform locations, looked up once per program and name (names are
// literals); forgotten when programs are made or deleted, as ids come back.
std::map<std::pair<GLuint, const char*>, GLint>& UniformCache() {
  static std::map<std::pair<GLuint, const char*>, GLint> cache;
  return cache;
}
// The key compares the name's address and not its text, so a name must be a literal or another
// string that outlives the cache. A uniform the program does not have is cached as -1, which
// glUniform calls silently ignore.
GLint U(GLuint program, const char* name) {
  auto& cache = UniformCache();
  const auto key = std::make_pair(program, name);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, glGetUniformLocation(program, name)).first;
  return it->second;
}
// glUniform calls write to the program in use, while `p` only selects the location. Each of these
// helpers therefore needs glUseProgram(p) to have been called first.
void Set(GLuint p, const char* n, const Mat4& m) {
  glUniformMatrix4fv(U(p, n), 1, GL_FALSE, glm::value_ptr(m));
}
void Set(GLuint p, const char* n, const Color& c) { glUniform4f(U(p, n), c.r, c.g, c.b, c.a); }
void Set3(GLuint p, const char* n, const Vec3& v) { glUniform3f(U(p, n), v.x, v.y, v.z); }
void Set3(GLuint p, const char* n, const Color& c) { glUniform3f(U(p, n), c.r, c.g, c.b); }

// The mode numbers must match the branches in ApplyFog. All values are set even without fog,
// because uniforms keep their value in the program and an earlier camera's fog would otherwise
// remain.
void SetFog(GLuint p, const LightingState& l, const Vec3& camera) {
  int mode = 0;
  if (l.fog) {
    switch (l.fogMode) {
      case SceneLighting::FogMode::Linear: mode = 1; break;
      case SceneLighting::FogMode::Exponential: mode = 2; break;
      case SceneLighting::FogMode::ExponentialSquared: mode = 3; break;
    }
  }
  glUniform1i(U(p, "uFogMode"), mode);
  Set3(p, "uFogColor", l.fogColor);
  glUniform3f(U(p, "uFogParams"), l.fogDensity, l.fogStart, l.fogEnd);
  Set3(p, "uCamPos", camera);
}

GLuint MakeTexture(int w, int h, GLenum format, const void* pixels, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. The default alignment of 4 would misread single-channel rows whose
  // width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // The default minification filter expects mipmaps. Without this line a texture that has none
    // would be incomplete and would not sample its image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return id;
}

}  // namespace

GlRenderer::GlRenderer() = default;

// The GL context that made these objects must still be current here. The zero checks cover a
// renderer whose Init stopped early or was never called.
GlRenderer::~GlRenderer() {
  UniformCache().clear();
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  for (GLuint p : {meshProgram_, skyProgram_, billboardProgram_, uiProgram_}) {
    if (p) glDeleteProgram(p);
  }
  if (dynamicVbo_) glDeleteBuffers(1, &dynamicVbo_);
  if (dynamicVao_) glDeleteVertexArrays(1, &dynamicVao_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Stops at the first program that fails, with the reason in `error`. Programs already linked stay
// in their members and are deleted by the destructor.
bool GlRenderer::Init(std::string& error) {
  UniformCache().clear();
  meshProgram_ = Link(kMeshVertex, std::string(kMeshFragmentHead) + kFogFunction + kMeshFragmentBody,
                      error);
  if (!meshProgram_) return false;
  skyProgram_ = Link(kSkyVertex, kSkyFragment, error);
  if (!skyProgram_) return false;
  billboardProgram_ = Link(
      kBillboardVertex, std::string(kBillboardFragmentHead) + kFogFunction + kBillboardFragmentBody,
      error);
  if (!billboardProgram_) return false;
  uiProgram_ = Link(kUiVertex, kUiFragment, error);
  if (!uiProgram_) return false;
  // Multiplying by white changes nothing, so draws without an image can use the same shaders and
  // show their plain colour.
  const uint8_t white[4] = {255, 255, 255, 255};
  whiteTexture_ = MakeTexture(1, 1, GL_RGBA, white, false);
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  // The core profile refuses to draw without a vertex array bound, even for the sky, which reads
  // no attributes.
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

// A null or unloaded font leaves fontTexture_ at 0, and both text passes then skip their items.
void GlRenderer::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  if (fontTexture_) {
    glDeleteTextures(1, &fontTexture_);
    fontTexture_ = 0;
  }
  if (font_ && font_->Loaded()) {
    fontTexture_ = MakeTexture(font_->AtlasWidth(), font_->AtlasHeight(), GL_RED,
                               font_->Atlas().data(), false);
  }
}

// Returns the uploaded buffers for a mesh, or for a terrain when the draw has no mesh, so one of
// the two must be set. Geometry is uploaded once per living object, and changes made to the
// vertices afterwards do not reach the GPU.
const GlRenderer::GpuMesh* GlRenderer::MeshFor(const MeshDraw& d) {
  const void* key = d.mesh ? static_cast<const void*>(d.mesh.get())
                           : static_cast<const void*>(d.terrain.get());
  std::shared_ptr<const void> owner =
      d.mesh ? std::shared_ptr<const void>(d.mesh) : std::shared_ptr<const void>(d.terrain);
  auto it = meshes_.find(key);
  if (it != meshes_.end()) {
    // An address can be reused once its object is gone. The stored owner shows whether the entry
    // still belongs to this very object; if not, the old buffers are deleted and the mesh is
    // uploaded anew.
    if (!it->second.owner.expired() && it->second.owner.lock() == owner) return &it->second;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ebo);
    meshes_.erase(it);
  }
  Mesh built;
  const Mesh* mesh = d.mesh.get();
  if (mesh == nullptr) {
    built = PrimitiveMesh::Terrain(*d.terrain);
    mesh = &built;
  }
  std::vector<float> vertices;
  vertices.reserve(mesh->vertices.size() * 8);
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vec3& p = mesh->vertices[i];
    // Normals and texture coordinates may be missing or shorter than the vertices; the gaps are
    // filled with up and (0, 0). Each vertex then has exactly 8 floats, which the stride below
    // relies on.
    const Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : vec3::up;
    const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0.0f);
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  GpuMesh g;
  g.owner = owner;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &g.ebo);
  // The element buffer binding is recorded in the vertex array, so this must come after
  // glBindVertexArray(g.vao). The unbinding below keeps later binds from changing this mesh.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(uint32_t)),
               mesh->triangles.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  // This counts indices, not triangles, as glDrawElements expects.
  g.count = static_cast<GLsizei>(mesh->triangles.size());
  return &meshes_.emplace(key, g).first->second;
}

// Gives a texture that can be bound in every case: the white one stands in when there is no
// texture, no file name or no readable image. A first use uploads and changes the current binding,
// so callers bind the returned id afterwards.
GLuint GlRenderer::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (texture == nullptr || texture->file.empty()) return whiteTexture_;
  auto it = textures_.find(texture.get());
  if (it != textures_.end()) {
    // As with meshes, the owner check catches a new texture living at the address of a deleted
    // one.
    if (it->second.owner.lock() == std::static_pointer_cast<const void>(texture)) {
      return it->second.id;
    }
    glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
  }
  GpuTexture t;
  t.owner = texture;
  const std::filesystem::path path = imageFolder_ / texture->file;
  int w = 0, h = 0, channels = 0;
  // Rows from the bottom, as sprite regions are measured.
  stbi_set_flip_vertically_on_load(1);
  // The last argument forces four channels whatever the file holds, which matches the GL_RGBA
  // upload below.
  unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (pixels == nullptr) {
    // The list is kept by file name, so several texture objects naming the same bad file give one
    // warning.
    if (std::find(missingImages_.begin(), missingImages_.end(), texture->file) ==
        missingImages_.end()) {
      missingImages_.push_back(texture->file);
      Log::Warning("The image " + path.string() + " cannot be read; drawn plain");
    }
    // The failure is cached too, with id 0, so the file is not opened again for each draw. The
    // final return turns that 0 into the white texture.
    t.id = 0;
  } else {
    t.id = MakeTexture(w, h, GL_RGBA, pixels, true);
    stbi_image_free(pixels);
  }
  textures_.emplace(texture.get(), t);
  return t.id ? t.id : whiteTexture_;
}

void GlRenderer::Draw(const SceneDrawList& scene, const std::vector<UiDrawItem>& ui, int width,
                      int height) {
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask, so both are reset before the whole
  // target is cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const CameraView& view : scene.cameras) DrawCamera(view, scene, width, height);
  DrawUi(ui, width, height);
}

void GlRenderer::DrawCamera(const CameraView& view, const SceneDrawList& scene, int width,
                            int height) {
  const Rect& r = view.pixelRect;
  const GLint x = static_cast<GLint>(std::lround(r.x));
  const GLint y = static_cast<GLint>(std::lround(r.y));
  const GLsizei w = static_cast<GLsizei>(std::lround(r.width));
  const GLsizei h = static_cast<GLsizei>(std::lround(r.height));
  // An empty view returns before it has changed any GL state.
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear, but the scissor does. Without it, clearing for this
  // camera would wipe what others drew outside its rectangle.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  const LightingState& l = scene.lighting;
  // A camera that asks for a sky in a scene without one shows its background colour, since both
  // cases share the clear below.
  const bool sky = view.clear == Camera::ClearFlags::Skybox && l.hasSky;
  switch (view.clear) {
    case Camera::ClearFlags::Skybox:
    case Camera::ClearFlags::SolidColor: {
      const Color& c = view.background;
      glClearColor(c.r, c.g, c.b, 1.0f);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours already drawn and resets only depth, so this camera's view lands on top of
    // earlier ones.
    case Camera::ClearFlags::Depth:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }
  if (sky) {
    // With the depth test off nothing is written to the depth buffer either, so the sky stays
    // behind every mesh drawn later.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram_);
    Set(skyProgram_, "uInvViewProj", glm::inverse(view.projection * view.view));
    glUniform4f(U(skyProgram_, "uViewport"), static_cast<float>(x), static_cast<float>(y),
                static_cast<float>(w), static_cast<float>(h));
    Set3(skyProgram_, "uCamPos", view.position);
    Set3(skyProgram_, "uTop", l.skyTop);
    Set3(skyProgram_, "uHorizon", l.skyHorizon);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the engine's triangles turn clockwise seen from the front
  glUseProgram(meshProgram_);
  Set(meshProgram_, "uView", view.view);
  Set(meshProgram_, "uProj", view.projection);
  // Without a sun the colour sent is black, so the substitute direction has no effect and only
  // ambient light and emission remain.
  Set3(meshProgram_, "uSunDir", l.hasSun ? l.sunDirection : Vec3(0.0f, -1.0f, 0.0f));
  const float k = l.hasSun ? l.sunIntensity : 0.0f;
  Set3(meshProgram_, "uSunColor", Vec3(l.sunColor.r * k, l.sunColor.g * k, l.sunColor.b * k));
  Set3(meshProgram_, "uAmbient", l.ambient);
  SetFog(meshProgram_, l, view.position);
  glUniform1i(U(meshProgram_, "uTex"), 0);
  glActiveTexture(GL_TEXTURE0);

  // A mask of 5 (binary 101) shows layers 0 and 2 and hides layer 1. Layers outside 0 to 31 have
  // no bit in the mask and are shown to each camera.
  auto visible = [&view](int layer) {
    return layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) != 0;
  };
  // Needs meshProgram_ in use, and leaves culling and blending to the caller. Both branches set
  // the same uniforms, because values from the previous draw would otherwise carry over, such as
  // an outline's extrusion into the next mesh.
  auto draw = [&](const MeshDraw& d, bool outline) {
    const GpuMesh* m = MeshFor(d);
    if (m == nullptr || m->count == 0) return;
    Set(meshProgram_, "uModel", d.model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the model matrix itself would tilt them.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(d.model));
    glUniformMatrix3fv(U(meshProgram_, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
    if (outline) {
      glUniform1f(U(meshProgram_, "uExtrude"), d.outlineWidth);
      Set(meshProgram_, "uColor", d.outlineColor);
      glUniform3f(U(meshProgram_, "uEmission"), 0.0f, 0.0f, 0.0f);
      glUniform1i(U(meshProgram_, "uLit"), 0);
      glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    } else {
      glUniform1f(U(meshProgram_, "uExtrude"), 0.0f);
      Set(meshProgram_, "uColor", d.color);
      Set3(meshProgram_, "uEmission", d.emission);
      glUniform1i(U(meshProgram_, "uLit"), 1);
      glBindTexture(GL_TEXTURE_2D, TextureFor(d.texture));
    }
    glBindVertexArray(m->vao);
    glDrawElements(GL_TRIANGLES, m->count, GL_UNSIGNED_INT, nullptr);
  };
  // Opaque meshes (outlines as a hull of back faces first), then the see-through ones.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Meshes wholly outside the view are not sent (outlines widen them a little).
  const Mat4 viewProjection = view.projection * view.view;
  // Holds pointers into scene.meshes, which does not change during the call, so the opaque and
  // see-through passes share a single visibility test.
  std::vector<const MeshDraw*> shown;
  shown.reserve(scene.meshes.size());
  for (const MeshDraw& d : scene.meshes) {
    if (!visible(d.layer)) continue;
    Vec3 lo, hi;
    if (d.mesh) {
      lo = d.mesh->boundsMin;
      hi = d.mesh->boundsMax;
    } else {
      // A terrain's box comes from its lowest and highest sample, so it needs at least one height.
      const auto [minH, maxH] =
          std::minmax_element(d.terrain->heights.begin(), d.terrain->heights.end());
      lo = Vec3(0.0f, *minH, 0.0f);
      hi = Vec3(d.terrain->width, *maxH, d.terrain->depth);
    }
    // Bounds never worked out (a point) say nothing: such a mesh is drawn.
    const Vec3 grow(d.outlined ? d.outlineWidth : 0.0f);
    if (lo == hi || MayShow(viewProjection, d.model, lo - grow, hi + grow)) shown.push_back(&d);
  }
  for (const MeshDraw* p : shown) {
    const MeshDraw& d = *p;
    if (d.color.a < 1.0f) continue;
    if (d.outlined && d.outlineWidth > 0.0f) {
      // With front faces culled, only the far side of the widened hull is drawn. The mesh itself
      // then covers the middle and a rim stays visible around it. The next mesh needs back-face
      // culling again, so it is set on each turn.
      glCullFace(GL_FRONT);
      draw(d, true);
    }
    glCullFace(GL_BACK);
    draw(d, false);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still tested against opaque depth but write none, so one cannot cut
  // out another that is drawn after it. They blend in the order of the list.
  glDepthMask(GL_FALSE);
  glCullFace(GL_BACK);
  for (const MeshDraw* p : shown) {
    // Opaque meshes are already drawn, and an alpha of 0 would add nothing. Outlines belong to the
    // opaque pass only.
    if (p->color.a >= 1.0f || p->color.a <= 0.0f) continue;
    draw(*p, false);
  }

  // World quads: particles facing the camera, sprites and 3D texts in their planes.
  glDisable(GL_CULL_FACE);
  glUseProgram(billboardProgram_);
  Set(billboardProgram_, "uView", view.view);
  Set(billboardProgram_, "uProj", view.projection);
  SetFog(billboardProgram_, l, view.position);
  glUniform1i(U(billboardProgram_, "uTex"), 0);
  // One buffer serves the three kinds of quads below. DrawWorldQuads empties it after each draw,
  // so each kind starts clean. A vertex takes 9 floats: position, texture coordinates and colour.
  std::vector<float> v;
  auto corner = [&v](const Vec3& p, const Vec2& uv, const Color& c) {
    v.insert(v.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  };
  // Splits corners given in order around the quad into the triangles 0-1-2 and 0-2-3.
  auto quad = [&corner](const Vec3 (&p)[4], const Vec2 (&uv)[4], const Color& c) {
    for (int i : {0, 1, 2, 0, 2, 3}) corner(p[i], uv[i], c);
  };
  if (!scene.billboards.empty()) {
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space. Spanning the quads with them turns each particle to face the camera.
    const Mat4 camera = glm::inverse(view.view);
    const Vec3 right(camera[0]);
    const Vec3 up(camera[1]);
    v.reserve(scene.billboards.size() * 6 * 9);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Billboard& b : scene.billboards) {
      if (!visible(b.layer)) continue;
      const float s = b.size * 0.5f;
      const Vec3 corners[4] = {b.position - right * s - up * s, b.position + right * s - up * s,
                               b.position + right * s + up * s, b.position - right * s + up * s};
      quad(corners, uvs, b.color);
    }
    // Particles share one texture and mode, so all of them go out in a single draw.
    DrawWorldQuads(v, whiteTexture_, 0);
  }
  for (const SpriteDraw& d : scene.sprites) {
    if (!visible(d.layer)) continue;
    auto at = [&d](float x, float y) { return Vec3(d.model * Vec4(x, y, 0.0f, 1.0f)); };
    const Vec3 corners[4] = {at(d.min.x, d.min.y), at(d.max.x, d.min.y), at(d.max.x, d.max.y),
                             at(d.min.x, d.max.y)};
    const Vec2 uvs[4] = {{d.uvMin.x, d.uvMin.y}, {d.uvMax.x, d.uvMin.y}, {d.uvMax.x, d.uvMax.y},
                         {d.uvMin.x, d.uvMax.y}};
    quad(corners, uvs, d.color);
    // Each sprite is drawn on its own, since its texture may differ from the previous one; this
    // also keeps the list's order when they blend.
    DrawWorldQuads(v, TextureFor(d.texture), 1);
  }
  if (font_ && fontTexture_) {
    constexpr float kLayoutSize = 64.0f;  // laid out at this pixel size, then scaled
    for (const TextDraw& d : scene.texts) {
      if (!visible(d.layer)) continue;
      // d.size is the height of one line in the model's units. If a line is 80 pixels high at the
      // layout size and d.size is 0.5, k is 0.00625 and a glyph 32 pixels wide becomes 0.2 units
      // wide.
      const float k = d.size / font_->LineHeight(kLayoutSize);
      auto at = [&d, k](float x, float y) {
        return Vec3(d.model * Vec4(x * k, y * k, 0.0f, 1.0f));
      };
      for (const Font::Quad& q : font_->Layout(d.text, kLayoutSize, Rect{}, d.alignment)) {
        const Vec3 corners[4] = {at(q.min.x, q.min.y), at(q.max.x, q.min.y),
                                 at(q.max.x, q.max.y), at(q.min.x, q.max.y)};
        const Vec2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y},
                             {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
        quad(corners, uvs, d.color);
      }
      DrawWorldQuads(v, fontTexture_, 2);
    }
  }
  // Restores what the next camera counts on. Its depth clear needs the depth mask on, and its sky
  // triangle runs counter-clockwise, which back-face culling would remove under the GL_CW setting.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
}

// Needs billboardProgram_ in use with its camera and fog uniforms set. Uploads `v`, draws it and
// leaves it empty for the caller to fill again.
void GlRenderer::DrawWorldQuads(std::vector<float>& v, GLuint texture, int mode) {
  if (v.empty()) return;
  glUniform1i(U(billboardProgram_, "uMode"), mode);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
               GL_STREAM_DRAW);
  // The layout is set on each call because DrawUi uses the same vertex array with 8 floats per
  // vertex. The pointers refer to the buffer bound at this moment, so dynamicVbo_ must be bound
  // before them.
  const GLsizei stride = 9 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 9));
  v.clear();
}

// Relies on DrawUi having bound the program, the vertex array and the buffer; it changes only the
// mode, the texture and the contents. An empty batch does nothing, which lets the first item start
// without a special case.
void GlRenderer::Flush(std::vector<float>& vertices, GLuint texture, int mode) {
  if (vertices.empty()) return;
  glUniform1i(U(uiProgram_, "uMode"), mode);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 8));
  vertices.clear();
}

void GlRenderer::DrawUi(const std::vector<UiDrawItem>& ui, int width, int height) {
  if (ui.empty()) return;
  glViewport(0, 0, width, height);
  // The UI is layered by list order alone, so depth left over from the scene must not hide it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_);
  glUniform2f(U(uiProgram_, "uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(U(uiProgram_, "uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(4 * sizeof(float)));

  std::vector<float> batch;
  GLuint batchTexture = 0;
  int batchMode = 0;
  // This start value assumes the scissor test is off on entry, which Draw and DrawCamera ensure.
  bool batchClipped = false;
  Rect batchClip;
  // Starts a new batch when texture, mode or clip differs from the current one. Only neighbouring
  // items are merged, so the drawing order stays that of the list. Three images with one texture
  // and the same clip make one draw; a text between them makes three.
  auto begin = [&](GLuint texture, int mode, const UiDrawItem& item) {
    const bool sameClip = item.clipped == batchClipped && (!item.clipped || item.clip == batchClip);
    if (texture == batchTexture && mode == batchMode && sameClip) return;
    // The waiting vertices belong to the old texture and clip, so they must be drawn before either
    // is replaced.
    Flush(batch, batchTexture, batchMode);
    batchTexture = texture;
    batchMode = mode;
    if (!sameClip) {
      batchClipped = item.clipped;
      batchClip = item.clip;
      if (item.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(item.clip.x)),
                  static_cast<GLint>(std::floor(item.clip.y)),
                  static_cast<GLsizei>(std::ceil(item.clip.width)),
                  static_cast<GLsizei>(std::ceil(item.clip.height)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
  };
  for (const UiDrawItem& item : ui) {
    if (item.kind == UiDrawItem::Kind::Image) {
      // A sprite's own texture takes precedence over the item's; if the chosen one is null,
      // TextureFor supplies white and the item shows its plain colour.
      const std::shared_ptr<Texture>& texture = item.sprite ? item.sprite->texture : item.texture;
      begin(TextureFor(texture), 0, item);
      for (const UiVertex& v : ImageTriangles(item)) {
        batch.insert(batch.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                   v.color.g, v.color.b, v.color.a});
      }
    } else if (font_ && fontTexture_) {
      begin(fontTexture_, 1, item);
      const Color& c = item.color;
      for (const Font::Quad& q : font_->Layout(item.text, item.pixelSize, item.rect,
                                               item.alignment)) {
        const float corners[4][4] = {{q.min.x, q.min.y, q.uvMin.x, q.uvMin.y},
                                     {q.max.x, q.min.y, q.uvMax.x, q.uvMin.y},
                                     {q.max.x, q.max.y, q.uvMax.x, q.uvMax.y},
                                     {q.min.x, q.max.y, q.uvMin.x, q.uvMax.y}};
        for (int i : {0, 1, 2, 0, 2, 3}) {
          batch.insert(batch.end(), {corners[i][0], corners[i][1], corners[i][2], corners[i][3],
                                     c.r, c.g, c.b, c.a});
        }
      }
    }
  }
  // The last batch is still waiting, and it must go out before its scissor box is switched off.
  Flush(batch, batchTexture, batchMode);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Returns four bytes per pixel with the top row first. The rows are swapped by copying: with a
// height of 3, row 0 from GL becomes row 2 of the result and row 1 stays in place.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL counts rows from the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(pixels.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.begin() + static_cast<long>(y * row), row,
                flipped.begin() + static_cast<long>((height - 1 - y) * row));
  }
  return flipped;
}

}  // namespace engine
