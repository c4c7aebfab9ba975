#pragma once

#include "tests/support/Picture.h"

namespace testsupport {

// What of a lesson card a 1280 x 720 screenshot shows. The card's panel is 1000 x 560 units
// centred (a unit is 2/3 of a pixel here: x 307..973, rows from the top 173..547) and dark
// blue-grey; its margin left of the text is sampled. Its header is yellow in the upper part.
struct LessonCardPixels {
  static constexpr int kPanelArea = (338 - 310) * (540 - 190);  // pixels of the sampled margin
  int panel = 0;   // of the margin's pixels, those of the panel's colour
  int header = 0;  // yellow pixels where the header stands
};

inline LessonCardPixels ReadLessonCard(const Picture& shot) {
  auto panel = [](int r, int g, int b) { return r < 50 && g < 60 && b < 75 && b > r + 10; };
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 160 && b < 120; };
  return {shot.Count(310, 190, 338, 540, panel), shot.Count(380, 195, 900, 255, yellow)};
}

}  // namespace testsupport
