// Alpha, colour, fill and size routines of UI widgets, sprites and 3D texts.
#include <cmath>
#include <optional>

#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"

using engine::Routine;

namespace {

// The alpha of each kind of target. Writing it keeps red, green and blue as
// they are now, so a colour set meanwhile by other code survives.
float AlphaOf(const engine::Graphic& g) {
  return g.Alpha();
}
void SetAlpha(engine::Graphic& g, float a) {
  g.SetAlpha(a);
}
float AlphaOf(const engine::SpriteRenderer& s) {
  return s.GetColor().a;
}
void SetAlpha(engine::SpriteRenderer& s, float a) {
  s.SetColor(s.GetColor().WithAlpha(a));
}
float AlphaOf(const engine::TextMesh& s) {
  return s.Alpha();
}
void SetAlpha(engine::TextMesh& s, float a) {
  s.SetAlpha(a);
}
float AlphaOf(const engine::SoftMask& m) {
  return m.Alpha();
}
void SetAlpha(engine::SoftMask& m, float a) {
  m.SetAlpha(a);
}

// When a fade ends. The tests on the alpha run at the start of every step,
// before the increment, so a fade whose test already holds at activation
// ends without a write.
enum class FadeEnd {
  Progress,   // t >= 1
  AtOrBelow,  // alpha <= the target
  AtOrAbove,  // alpha >= the target
  Crossing,   // from whichever side the alpha starts on, once it is no longer on that side
};

struct FadeStart {
  float alpha;
  FadeEnd end;  // Crossing resolved at activation
};

template <class T>
Routine Fade(engine::Ref<T> target, float to, zelt::Timing timing, FadeEnd end) {
  return zelt::Tween(
      target, timing,
      [to, end](T& s) {
        const float a0 = AlphaOf(s);
        FadeEnd resolved = end;
        if (end == FadeEnd::Crossing) resolved = a0 > to ? FadeEnd::AtOrBelow : FadeEnd::AtOrAbove;
        return FadeStart{a0, resolved};
      },
      [to](T& s, FadeStart& start, const zelt::Progress& p) {
        switch (start.end) {
          case FadeEnd::AtOrBelow:
            return AlphaOf(s) <= to;
          case FadeEnd::AtOrAbove:
            return AlphaOf(s) >= to;
          default:
            return p.Reached();
        }
      },
      [to](T& s, FadeStart& start, float x) { SetAlpha(s, zelt::Lerp(start.alpha, to, x)); });
}

// Fill amounts of filled images: from the fill at activation (or from
// `from`, written first when `writeFromFirst`) to `to`.
Routine Fill(engine::Ref<engine::Image> img, std::optional<float> from, float to,
             zelt::Timing timing, bool writeFromFirst) {
  return zelt::Tween(
      img, timing,
      [from, writeFromFirst](engine::Image& i) {
        if (from && writeFromFirst) i.SetFillAmount(*from);
        return from ? *from : i.FillAmount();
      },
      [from, to](engine::Image& i, float&, const zelt::Progress& p) {
        // Without a fixed start the fill ends within 0.001 of its target.
        return from ? p.Reached() : std::fabs(to - i.FillAmount()) <= 0.001f;
      },
      [to](engine::Image& i, float& start, float x) { i.SetFillAmount(zelt::Lerp(start, to, x)); });
}

}  // namespace

Routine ZeltLibrary::ChangeImageAlpha(Ref<engine::Image> s, float target, float time) {
  return Fade(s, target, {time}, FadeEnd::Progress);
}

Routine ZeltLibrary::ChangeImageAlphaDelay(Ref<engine::Image> s, float target, float time,
                                           float delay) {
  return Fade(s, target, {time, delay}, FadeEnd::Progress);
}

Routine ZeltLibrary::ImageAlphaToZero(Ref<engine::Image> s, float time, float delay) {
  return Fade(s, 0.0f, {time, delay}, FadeEnd::AtOrBelow);
}

Routine ZeltLibrary::TextAlphaToZero(Ref<engine::Text> s, float time, float delay) {
  return Fade(s, 0.0f, {time, delay}, FadeEnd::AtOrBelow);
}

Routine ZeltLibrary::alphaToZero(Ref<engine::Image> s, float time) {
  return Fade(s, 0.0f, {time}, FadeEnd::AtOrBelow);
}

Routine ZeltLibrary::alphaToZeroRaw(Ref<engine::RawImage> s, float time, float limit) {
  return Fade(s, limit, {time}, FadeEnd::AtOrBelow);
}

Routine ZeltLibrary::alphaToOneRaw(Ref<engine::RawImage> s, float time) {
  return Fade(s, 1.0f, {time}, FadeEnd::AtOrAbove);
}

Routine ZeltLibrary::alphaToOneText(Ref<engine::Text> s, float time) {
  return Fade(s, 1.0f, {time}, FadeEnd::AtOrAbove);
}

Routine ZeltLibrary::alphaToZeroSprite(Ref<engine::SpriteRenderer> s, float time) {
  return Fade(s, 0.0f, {time}, FadeEnd::AtOrBelow);
}

Routine ZeltLibrary::alphaToOneSprite(Ref<engine::SpriteRenderer> s, float time) {
  return Fade(s, 1.0f, {time}, FadeEnd::AtOrAbove);
}

Routine ZeltLibrary::alphaToFloatSprite(Ref<engine::SpriteRenderer> s, float dest, float time) {
  return Fade(s, dest, {time}, FadeEnd::AtOrAbove);
}

Routine ZeltLibrary::AlphaToValueTextMesh(Ref<engine::TextMesh> s, float value, float time) {
  return Fade(s, value, {time}, FadeEnd::Crossing);
}

Routine ZeltLibrary::ChangeMaskAlpha(Ref<engine::SoftMask> mask, float target, float time) {
  return Fade(mask, target, {time}, FadeEnd::Progress);
}

Routine ZeltLibrary::ColorToColor(Ref<engine::Image> s, engine::Color from, engine::Color to,
                                  float time, float delay) {
  return zelt::Tween(
      s, zelt::Timing{time, delay}, zelt::NoCapture(), zelt::UntilPassed(),
      [from, to](engine::Image& i, auto&, float x) { i.SetColor(zelt::Lerp(from, to, x)); });
}

Routine ZeltLibrary::SmoothFillAmount(Ref<engine::Image> img, float am, float time) {
  return Fill(img, std::nullopt, am, {time}, false);
}

Routine ZeltLibrary::SmoothFillerAmount(Ref<engine::Image> img, float from, float to, float time) {
  return Fill(img, from, to, {time}, true);
}

Routine ZeltLibrary::SmoothFillerAmountWithDelay(Ref<engine::Image> img, float from, float to,
                                                 float time, float delayTime) {
  return Fill(img, from, to, {time, delayTime}, false);
}

Routine ZeltLibrary::smoothChangeSizeDelta(Ref<engine::UiRect> obj, float to, float speed,
                                           float accuracy) {
  // No duration: each frame covers a fixed share of what remains.
  return zelt::Tween(
      obj, zelt::Timing{1.0f}, zelt::NoCapture(),
      [to, accuracy](engine::UiRect& r, auto&, const zelt::Progress&) {
        return std::fabs(r.SizeDelta().x - to) <= accuracy;
      },
      [to, speed](engine::UiRect& r, auto&, float) {
        const engine::Vec2 size = r.SizeDelta();
        r.SetSizeDelta(engine::Vec2(zelt::Lerp(size.x, to, speed), size.y));
      });
}
