/*
 * Checks the ZeltLibrary routines that change a widget's alpha, colour, fill or width over time,
 * by reading the widget after the starting call and again after chosen frames. Start already runs
 * a routine's first step, so a fade without a delay has covered one frame's share when Start
 * returns; run.Step and FramesToEnd then carry it on. Where no other frame time is given a frame
 * lasts 0.25 s, so a one-second fade advances in quarters. Widgets are created anew for a test or
 * a table row, so no alpha carries over from an earlier fade.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "tests/core/zelt/ZeltFixture.h"

namespace zelttest {
namespace {

using engine::Color;
using engine::Routine;

// One widget of each kind that the fades drive, each on its own object.
struct Widgets {
  engine::Image* image;
  engine::Text* text;
  engine::RawImage* raw;
  engine::SpriteRenderer* sprite;
  engine::TextMesh* mesh;
  engine::SoftMask* mask;
};

class ZeltFadeTest : public ZeltTest {
 protected:
  template <class T>
  T* Widget(const char* name) {
    // A new object per call keeps the widgets independent. The Ui kind gives the object a UI
    // transform.
    return engine::SceneObject::Create(name, nullptr, engine::SceneObject::TransformKind::Ui)
        ->AddComponent<T>();
  }
  Widgets NewWidgets() {
    return {Widget<engine::Image>("Image"),    Widget<engine::Text>("Text"),
            Widget<engine::RawImage>("Raw"),   Widget<engine::SpriteRenderer>("Sprite"),
            Widget<engine::TextMesh>("Label"), Widget<engine::SoftMask>("Mask")};
  }
};

// A row of the fade table. Its functions take the widgets as an argument because the table is
// built before a row's widgets exist. The value in from is written before start is called, and
// expectedEnd is compared once the routine has ended.
struct FadeCase {
  std::string name;
  std::function<Routine(Widgets&)> start;
  std::function<float(Widgets&)> alpha;
  std::function<void(Widgets&, float)> setAlpha;
  float from;
  float expectedEnd;
};

TEST_F(ZeltFadeTest, FadesEndOnTheirTargetAlpha) {
  using Z = ZeltLibrary;
  auto image = [](Widgets& w) { return w.image->Alpha(); };
  auto setImage = [](Widgets& w, float a) { w.image->SetAlpha(a); };
  auto text = [](Widgets& w) { return w.text->Alpha(); };
  auto setText = [](Widgets& w, float a) { w.text->SetAlpha(a); };
  auto raw = [](Widgets& w) { return w.raw->Alpha(); };
  auto setRaw = [](Widgets& w, float a) { w.raw->SetAlpha(a); };
  auto sprite = [](Widgets& w) { return w.sprite->GetColor().a; };
  // The sprite's alpha is set through its whole colour, so this also puts the other channels at 1.
  auto setSprite = [](Widgets& w, float a) { w.sprite->SetColor(Color(1, 1, 1, a)); };
  auto mesh = [](Widgets& w) { return w.mesh->Alpha(); };
  auto setMesh = [](Widgets& w, float a) { w.mesh->SetAlpha(a); };
  auto mask = [](Widgets& w) { return w.mask->Alpha(); };
  auto setMask = [](Widgets& w, float a) { w.mask->SetAlpha(a); };
  // The third argument differs in meaning: 0.2 is the alpha that alphaToZeroRaw ends on, while for
  // ImageAlphaToZero that place holds a delay. alphaToFloatSprite raises 0.2 to 0.6 but leaves 0.8
  // alone, whereas AlphaToValueTextMesh reaches 0.4 from either side.
  const std::vector<FadeCase> cases = {
      {"ChangeImageAlpha", [](Widgets& w) { return Z::ChangeImageAlpha(w.image, 0.3f, 0.3f); },
       image, setImage, 1.0f, 0.3f},
      {"ChangeImageAlphaDelay",
       [](Widgets& w) { return Z::ChangeImageAlphaDelay(w.image, 0.8f, 0.3f, 0.1f); }, image,
       setImage, 0.0f, 0.8f},
      {"ImageAlphaToZero", [](Widgets& w) { return Z::ImageAlphaToZero(w.image, 0.3f, 0.0f); },
       image, setImage, 1.0f, 0.0f},
      {"TextAlphaToZero", [](Widgets& w) { return Z::TextAlphaToZero(w.text, 0.3f, 0.2f); }, text,
       setText, 0.6f, 0.0f},
      {"alphaToZero", [](Widgets& w) { return Z::alphaToZero(w.image, 0.3f); }, image, setImage,
       0.5f, 0.0f},
      {"alphaToZeroRaw", [](Widgets& w) { return Z::alphaToZeroRaw(w.raw, 0.3f, 0.2f); }, raw,
       setRaw, 1.0f, 0.2f},
      {"alphaToOneRaw", [](Widgets& w) { return Z::alphaToOneRaw(w.raw, 0.3f); }, raw, setRaw, 0.0f,
       1.0f},
      {"alphaToOneText", [](Widgets& w) { return Z::alphaToOneText(w.text, 0.3f); }, text, setText,
       0.1f, 1.0f},
      {"alphaToZeroSprite", [](Widgets& w) { return Z::alphaToZeroSprite(w.sprite, 0.3f); }, sprite,
       setSprite, 1.0f, 0.0f},
      {"alphaToOneSprite", [](Widgets& w) { return Z::alphaToOneSprite(w.sprite, 0.3f); }, sprite,
       setSprite, 0.0f, 1.0f},
      {"alphaToFloatSprite raises",
       [](Widgets& w) { return Z::alphaToFloatSprite(w.sprite, 0.6f, 0.3f); }, sprite, setSprite,
       0.2f, 0.6f},
      {"alphaToFloatSprite never lowers",
       [](Widgets& w) { return Z::alphaToFloatSprite(w.sprite, 0.6f, 0.3f); }, sprite, setSprite,
       0.8f, 0.8f},
      {"AlphaToValueTextMesh down",
       [](Widgets& w) { return Z::AlphaToValueTextMesh(w.mesh, 0.4f, 0.3f); }, mesh, setMesh, 1.0f,
       0.4f},
      {"AlphaToValueTextMesh up",
       [](Widgets& w) { return Z::AlphaToValueTextMesh(w.mesh, 0.4f, 0.3f); }, mesh, setMesh, 0.1f,
       0.4f},
      {"ChangeMaskAlpha", [](Widgets& w) { return Z::ChangeMaskAlpha(w.mask, 0.25f, 0.3f); }, mask,
       setMask, 1.0f, 0.25f},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Widgets w = NewWidgets();
    c.setAlpha(w, c.from);
    auto h = Start(c.start(w));
    // Frames of 0.07 s do not fit evenly into a 0.3 s fade, so the last one overshoots and the
    // routine itself has to land on the target. Zero frames are accepted, which lets a routine
    // pass that is already over when Start returns.
    EXPECT_GE(FramesToEnd(h, 0.07f), 0);
    EXPECT_FLOAT_EQ(c.alpha(w), c.expectedEnd);
  }
}

TEST_F(ZeltFadeTest, AFadeKeepsTheColourThatOtherCodeSetsMeanwhile) {
  engine::Image* image = NewWidgets().image;
  image->SetColor(Color::Red());
  auto h = Start(ZeltLibrary::ChangeImageAlpha(image, 0.0f, 1.0f));
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.75f));
  // Stands for other code that recolours the image in mid-fade: red becomes white and the current
  // alpha of 0.75 is kept. A fade that had stored the whole colour at its start would bring the
  // red back with its next write.
  image->SetColor(Color::White().WithAlpha(image->Alpha()));
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 0));
}

TEST_F(ZeltFadeTest, AFadeWhoseEndAlreadyHoldsEndsWithoutAWrite) {
  // Already transparent: it ends in the first step after its delay.
  engine::Image* image = NewWidgets().image;
  image->SetAlpha(0.0f);
  auto h = Start(ZeltLibrary::ImageAlphaToZero(image, 1.0f, 0.5f));
  // At 0.25 s only half of the 0.5 s delay has passed, so the routine must still be waiting
  // although there is nothing to fade.
  run.Step(kFrame);
  EXPECT_TRUE(h.IsRunning());
  run.Step(kFrame);
  EXPECT_FALSE(h.IsRunning());
  // A 3D text already at its value ends inside the starting call.
  engine::TextMesh* mesh = NewWidgets().mesh;
  mesh->SetAlpha(0.4f);
  // Start hands back an empty handle for a routine that finishes within its first step, so Empty
  // is the check here instead of IsRunning.
  EXPECT_TRUE(Start(ZeltLibrary::AlphaToValueTextMesh(mesh, 0.4f, 1.0f)).Empty());
}

TEST_F(ZeltFadeTest, ColourBlendWritesTheWholeColourFromItsStart) {
  engine::Image* image = NewWidgets().image;
  auto h =
      Start(ZeltLibrary::ColorToColor(image, Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 1.0f, 0.0f));
  // Even a delay of 0 puts the first write off to the next frame.
  EXPECT_EQ(image->GetColor(), Color::White());  // after its delay
  run.Step(kFrame);
  // A quarter of the way from the given start, transparent black: green is 0.25 * 0.5 = 0.125 and
  // alpha is 0.25. The white shown before plays no part.
  EXPECT_EQ(image->GetColor(), Color(0.25f, 0.125f, 0, 0.25f));
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
}

TEST_F(ZeltFadeTest, FillsEndOnOrNearTheirTarget) {
  engine::Image* bar = NewWidgets().image;
  bar->SetFillAmount(0.0f);
  auto h = Start(ZeltLibrary::SmoothFillAmount(bar, 1.0f, 0.37f));
  EXPECT_GT(FramesToEnd(h, 0.016f), 0);
  // This fill is held to a range, within 0.001 below full, and not to the exact value that the two
  // fills below must reach.
  EXPECT_GE(bar->FillAmount(), 0.999f);
  EXPECT_LE(bar->FillAmount(), 1.0f);

  // From a given fill, whatever the image showed.
  run.Step(kFrame);
  engine::Image* filler = NewWidgets().image;
  // The kFrame step above restores the 0.25 s frame time after the short frames. The first write
  // is then 0.2 + 0.25 * (0.6 - 0.2) = 0.3.
  auto h2 = Start(ZeltLibrary::SmoothFillerAmount(filler, 0.2f, 0.6f, 1.0f));
  EXPECT_FLOAT_EQ(filler->FillAmount(), 0.3f);
  EXPECT_GT(FramesToEnd(h2), 0);
  EXPECT_EQ(filler->FillAmount(), 0.6f);
  // A null image is accepted: the routine ends inside the starting call.
  EXPECT_TRUE(Start(ZeltLibrary::SmoothFillerAmount(nullptr, 0.2f, 0.6f, 1.0f)).Empty());

  engine::Image* delayed = NewWidgets().image;
  auto h3 = Start(ZeltLibrary::SmoothFillerAmountWithDelay(delayed, 0.0f, 0.5f, 0.5f, 0.25f));
  // During the delay the image keeps the full fill it was created with; the start value of 0 is
  // not written early.
  EXPECT_EQ(delayed->FillAmount(), 1.0f);
  run.Step(kFrame);
  // One frame uses up the 0.25 s delay, and the same step makes the first write: 0.25 s of 0.5 s
  // is half of the way from 0 to 0.5.
  EXPECT_EQ(delayed->FillAmount(), 0.25f);
  EXPECT_GT(FramesToEnd(h3), 0);
  EXPECT_EQ(delayed->FillAmount(), 0.5f);
}

TEST_F(ZeltFadeTest, WidthShareChangeKeepsTheHeight) {
  // static_cast does not check the type, so this depends on TransformKind::Ui, which makes the
  // object's transform a UiRect.
  auto* rect = static_cast<engine::UiRect*>(
      &engine::SceneObject::Create("Bar", nullptr, engine::SceneObject::TransformKind::Ui)
           ->transform());
  rect->SetSizeDelta(engine::Vec2(100, 40));
  auto h = Start(ZeltLibrary::smoothChangeSizeDelta(rect, 300.0f, 0.5f, 1.0f));
  // The starting call covers half of the 200 units that are missing, from 100 to 200.
  EXPECT_EQ(rect->SizeDelta(), engine::Vec2(200, 40));
  EXPECT_GT(FramesToEnd(h), 0);
  // The width may stop up to 1.0 short of 300, which is the tolerance passed as the last argument.
  EXPECT_LE(300.0f - rect->SizeDelta().x, 1.0f);
  EXPECT_EQ(rect->SizeDelta().y, 40.0f);
}

}  // namespace
}  // namespace zelttest
