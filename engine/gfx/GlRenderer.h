#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/SceneDrawList.h"
#include "engine/gfx/UiDrawList.h"

namespace engine {

// Draws the scene and the UI with OpenGL 3.3 core (the context must be
// current): per camera the sky (or its clear colour), the meshes lit by the
// sun and the ambient light with fog, outlines as a hull around looked-at
// objects, particles as camera-facing squares, sprites and 3D texts in their
// objects' planes (both sides); then the UI on top.
// Meshes and images are uploaded once and kept while their owners live.
//
// Errors: run time: Init gives false with `error`; an image that cannot be read logs a warning and
// draws plain.
class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders; false with `error` when the driver refuses them.
  bool Init(std::string& error);
  // Image files of textures are found relative to this folder.
  void SetImageFolder(std::filesystem::path folder) { imageFolder_ = std::move(folder); }
  // The font every text is drawn with (texts are skipped without one).
  void SetFont(std::shared_ptr<Font> font);

  // Draws one frame into the current framebuffer of `width` x `height` pixels.
  void Draw(const SceneDrawList& scene, const std::vector<UiDrawItem>& ui, int width, int height);

  // The framebuffer's pixels, RGBA rows from the top.
  static std::vector<uint8_t> ReadPixels(int width, int height);

 private:
  struct GpuMesh {
    std::weak_ptr<const void> owner;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
  };
  struct GpuTexture {
    std::weak_ptr<const void> owner;
    GLuint id = 0;
  };
  const GpuMesh* MeshFor(const MeshDraw& d);
  GLuint TextureFor(const std::shared_ptr<Texture>& texture);
  void DrawCamera(const CameraView& view, const SceneDrawList& scene, int width, int height);
  void DrawUi(const std::vector<UiDrawItem>& ui, int width, int height);
  void Flush(std::vector<float>& vertices, GLuint texture, int mode);
  // Draws and empties world-space quads (position, uv, colour per corner).
  void DrawWorldQuads(std::vector<float>& vertices, GLuint texture, int mode);

  std::filesystem::path imageFolder_;
  std::shared_ptr<Font> font_;
  GLuint fontTexture_ = 0;
  GLuint whiteTexture_ = 0;
  GLuint meshProgram_ = 0, skyProgram_ = 0, billboardProgram_ = 0, uiProgram_ = 0;
  GLuint dynamicVao_ = 0, dynamicVbo_ = 0;
  GLuint emptyVao_ = 0;
  std::map<const void*, GpuMesh> meshes_;
  std::map<const void*, GpuTexture> textures_;
  std::vector<std::string> missingImages_;
};

}  // namespace engine
