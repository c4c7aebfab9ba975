/*
 * Builds what a windowed program needs in a fixed order: settings, window, renderer, font. A
 * failure in one of the first three ends Open with everything already made released again, while a
 * missing font only leaves a message in fontProblem_. Run and MakeRunner depend on both pointers
 * being set.
 */
#include "engine/window/WindowFrontEnd.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/window/Window.h"

namespace engine {

// Defined here, where Window and GlRenderer are complete types; the header only declares them, and
// the unique_ptr members need the full types to destroy them.
WindowFrontEnd::WindowFrontEnd() = default;

WindowFrontEnd::~WindowFrontEnd() {
  renderer_.reset();
  window_.reset();
}

bool WindowFrontEnd::Open(const std::filesystem::path& dataFolder, std::string& error) {
  std::vector<std::string> errors;
  std::optional<WindowSettings> settings =
      WindowSettings::LoadFile(dataFolder / "window/settings.json", errors);
  if (!settings) {
    error = "the window settings cannot be used:";
    for (const std::string& e : errors) error += "\n  " + e;
    return false;
  }
  settings_ = std::move(*settings);
  window_ = std::make_unique<Window>();
  if (!window_->Open(settings_, error)) {
    window_.reset();
    return false;
  }
  renderer_ = std::make_unique<GlRenderer>();
  if (!renderer_->Init(error)) {
    renderer_.reset();
    window_.reset();
    return false;
  }
  renderer_->SetImageFolder(dataFolder);
  auto font = std::make_shared<Font>();
  fontProblem_.clear();
  // Tries the files in order and stops at the first that loads. Problems of the earlier files are
  // gathered with "; " between them and dropped again once a font is found.
  for (const std::string& file : settings_.fontFiles) {
    std::string problem;
    if (font->Load(file, settings_.fontBakeSize, problem)) break;
    fontProblem_ += (fontProblem_.empty() ? "" : "; ") + problem;
  }
  if (font->Loaded()) {
    renderer_->SetFont(font);
    fontProblem_.clear();
  } else if (fontProblem_.empty()) {
    fontProblem_ = "the window settings name no font file";
  }
  return true;
}

WindowRunOptions WindowFrontEnd::WithDrawing(WindowRunOptions options) const {
  options.draw.outlineColor = settings_.outlineColor;
  options.draw.outlineWidth = settings_.outlineWidth;
  options.draw.particleSize = settings_.particleSize;
  return options;
}

std::unique_ptr<WindowRunner> WindowFrontEnd::MakeRunner(Engine& engine) {
  if (!window_ || !renderer_) return nullptr;
  return std::make_unique<WindowRunner>(engine, *window_, *renderer_);
}

bool WindowFrontEnd::Run(Engine& engine, WindowRunOptions options, std::string& error) {
  std::unique_ptr<WindowRunner> runner = MakeRunner(engine);
  if (!runner) {
    error = "the window is not open";
    return false;
  }
  return runner->Run(WithDrawing(std::move(options)), error);
}

}  // namespace engine
