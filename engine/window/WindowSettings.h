#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// How the desktop window opens and draws, read from data/window/settings.json:
//
//   {"title": "Frostbound", "width": 1280, "height": 720, "resizable": true,
//    "vsync": false, "multisamples": 4,
//    "fontFiles": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"],
//    "fontBakeSize": 48,
//    "outlineColor": "#FFD54A", "outlineWidth": 0.04,
//    "particleSize": 0.06}
//
// Every field is optional. The first font file that exists draws every
// text. Outline width is in world units around a looked-at object; the
// particle size scales the particles' start size when they are drawn as
// billboards.
struct WindowSettings {
  std::string title = "Frostbound";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = false;
  int multisamples = 4;
  std::vector<std::string> fontFiles;
  int fontBakeSize = 48;
  Color outlineColor{1.0f, 0.84f, 0.29f, 1.0f};
  float outlineWidth = 0.04f;
  float particleSize = 1.0f;

  // Throws std::invalid_argument naming what is wrong.
  static WindowSettings Parse(std::string_view json);
  static WindowSettings LoadFile(const std::string& path);
};

}  // namespace engine
