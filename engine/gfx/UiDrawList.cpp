/*
 * Turns the canvas trees into a sorted list of draw items, and a single image item into triangles.
 * BuildUiDrawList runs Collect from each root: inherited state goes down by value in a Walk, while
 * two counters run on by reference across all roots, and the gathered entries are then sorted and
 * reduced to their items. ImageTriangles needs nothing but a finished item: it fits the rect, then
 * emits a whole quad, wrapped pieces, a cut quad or a radial fan.
 */
#include "engine/gfx/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"

namespace engine {
namespace {

// What an object inherits from those above it. Collect takes it by value, so a change made by a
// canvas or mask reaches its descendants but not its siblings. `clip` has a meaning only while
// `clipped` is set.
struct Walk {
  int sortOrder = 0;
  int group = 0;
  float maskAlpha = 1.0f;
  bool clipped = false;
  Rect clip;
  float scale = 1.0f;
};

// An item with its sort keys, compared in field order: sort order, canvas group, place in the
// walk.
struct Entry {
  int sortOrder;
  int group;
  int depth;
  UiDrawItem item;
};

// The common part of two clips. Spans 0..10 and 5..20 give 5..10; spans that do not meet, such as
// 0..10 and 15..20, give a size of 0 and never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rich-text tags the text component understands are not drawn.
std::string StripTags(const std::string& text) {
  static const char* kTags[] = {"b", "i", "color", "size", "material", "quad"};
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      // The name is looked up without its leading slash and without anything from the equals sign
      // on, so opening and closing tags match the same entry. An unclosed bracket or an unknown
      // name is copied as ordinary text.
      if (close != std::string::npos) {
        std::string name = text.substr(i + 1, close - i - 1);
        if (!name.empty() && name[0] == '/') name.erase(0, 1);
        name = name.substr(0, name.find('='));
        bool known = false;
        for (const char* t : kTags) known = known || name == t;
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

// Visits the object before its children, which puts children in front. An early return drops the
// whole subtree, so nothing below an inactive object or a disabled canvas is reached.
void Collect(SceneObject& o, Walk walk, int& depth, int& groups, std::vector<Entry>& out) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
  if (Canvas* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;
    // Equal sort orders are told apart by group. A nested canvas overriding to order 0 inside a
    // root of order 0 gets the later number, so its widgets follow all of the root's own, even
    // those further down the hierarchy. Without the override it stays in the group above it.
    if (canvas->IsRootCanvas() || canvas->OverrideSorting()) {
      walk.sortOrder = canvas->SortOrder();
      walk.group = groups++;
    }
    // Replaces the inherited scale rather than multiplying it, for nested canvases too.
    walk.scale = canvas->ScaleFactor();
  }
  auto* rect = dynamic_cast<UiRect*>(&o.transform());
  const Mask* mask = nullptr;
  for (const auto& c : o.Components()) {
    if (!c->IsAlive() || !c->Enabled()) continue;
    // With several enabled masks on one object, the last one counts.
    if (auto* m = dynamic_cast<const Mask*>(c.get())) mask = m;
  }
  const float ownMaskAlpha =
      (mask != nullptr && dynamic_cast<const SoftMask*>(mask) != nullptr)
          ? static_cast<const SoftMask*>(mask)->Alpha()
          : 1.0f;
  // Taken once per object, drawn or not. Graphics on the same object share the number, and the
  // stable sort keeps them in component order.
  const int d = depth++;
  const bool drawOwn = mask == nullptr || mask->ShowMaskGraphic();
  if (rect != nullptr && drawOwn) {
    for (const auto& c : o.Components()) {
      if (!c->IsAlive() || !c->Enabled()) continue;
      auto* g = dynamic_cast<const Graphic*>(c.get());
      if (g == nullptr) continue;
      UiDrawItem item;
      // A plain pointer that keeps nothing alive: use it no longer than the graphic exists.
      item.graphic = g;
      item.rect = rect->WorldRect();
      item.color = g->GetColor();
      // An effective alpha of 0.8 under a soft mask of 0.5, on an object whose own soft mask is
      // 0.5, gives 0.2.
      item.color.a = g->EffectiveAlpha() * walk.maskAlpha * ownMaskAlpha;
      item.clipped = walk.clipped;
      // The clip from above only: the object's own mask does not clip its own graphic.
      item.clip = walk.clip;
      if (auto* image = dynamic_cast<const Image*>(g)) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = image->GetSprite();
        item.type = image->GetType();
        item.fillMethod = image->GetFillMethod();
        item.fillOrigin = image->FillOrigin();
        item.fillClockwise = image->FillClockwise();
        item.fillAmount = image->FillAmount();
        item.preserveAspect = image->PreserveAspect();
      } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
        item.kind = UiDrawItem::Kind::Image;
        item.texture = raw->GetTexture();
        item.uv = raw->UvRect();
      } else if (auto* text = dynamic_cast<const Text*>(g)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->RichText() ? StripTags(text->GetText()) : text->GetText();
        item.pixelSize = static_cast<float>(text->FontSize()) * walk.scale;
        item.alignment = text->Alignment();
        if (item.text.empty()) continue;
      } else {
        continue;
      }
      // Written as a negation so that a NaN alpha is dropped as well.
      if (!(item.color.a > 0.0f)) continue;
      if (item.kind == UiDrawItem::Kind::Image && item.type == Image::Type::Filled &&
          !(item.fillAmount > 0.0f)) {
        continue;
      }
      out.push_back({walk.sortOrder, walk.group, d, std::move(item)});
    }
  }
  // Applied after the object's own graphics and before its children. Nested masks narrow the clip
  // to their overlap and multiply their alphas: 0.5 inside 0.5 leaves 0.25.
  if (mask != nullptr && rect != nullptr) {
    const Rect r = rect->WorldRect();
    walk.clip = walk.clipped ? Intersect(walk.clip, r) : r;
    walk.clipped = true;
    walk.maskAlpha *= ownMaskAlpha;
  }
  for (const auto& child : o.Children()) Collect(*child, walk, depth, groups, out);
}

}  // namespace

std::vector<UiDrawItem> BuildUiDrawList(Engine& engine) {
  const std::vector<Canvas*> roots = ScreenRootsInHierarchyOrder(engine.FindAll<Canvas>());
  std::vector<Entry> entries;
  int depth = 0;
  int groups = 0;
  // Each root starts from a fresh Walk, but the counters carry on, so groups and depths stay
  // unique across roots.
  for (Canvas* canvas : roots) Collect(canvas->sceneObject(), Walk{}, depth, groups, entries);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    if (a.group != b.group) return a.group < b.group;
    return a.depth < b.depth;
  });
  std::vector<UiDrawItem> out;
  out.reserve(entries.size());
  for (Entry& e : entries) out.push_back(std::move(e.item));
  return out;
}

namespace {

// The region of the texture the item shows, in texture fractions.
Rect UvOf(const UiDrawItem& item) {
  if (item.sprite == nullptr) return item.uv;
  const Sprite& s = *item.sprite;
  const Texture* t = s.texture.get();
  // A missing or empty texture or region would divide by zero or show nothing, so the full texture
  // is taken. Otherwise a 64x32 region at (128, 0) of a 256x256 texture gives (0.5, 0, 0.25,
  // 0.125).
  if (t == nullptr || t->width <= 0 || t->height <= 0 || s.rectSize.x <= 0.0f ||
      s.rectSize.y <= 0.0f) {
    return {0.0f, 0.0f, 1.0f, 1.0f};
  }
  const float w = static_cast<float>(t->width);
  const float h = static_cast<float>(t->height);
  return {s.rectPosition.x / w, s.rectPosition.y / h, s.rectSize.x / w, s.rectSize.y / h};
}

// Shrinks the rect to the sprite's aspect and centres it. A square sprite in a 200x100 rect
// becomes 100x100, moved right by 50. Empty sizes come back unchanged, which keeps the divisions
// below valid.
Rect Fitted(const UiDrawItem& item) {
  Rect r = item.rect;
  if (!item.preserveAspect || item.sprite == nullptr || item.sprite->rectSize.x <= 0.0f ||
      item.sprite->rectSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
    return r;
  }
  const float aspect = item.sprite->rectSize.x / item.sprite->rectSize.y;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    r.x += (r.width - w) * 0.5f;
    r.width = w;
  } else {
    const float h = r.width / aspect;
    r.y += (r.height - h) * 0.5f;
    r.height = h;
  }
  return r;
}

// Gives a point its texture coordinate by its place in `rect`. Cut shapes are mapped through the
// uncut rect, so a partial fill reveals part of the image instead of squeezing all of it in.
struct Mapper {
  Rect rect;
  Rect uv;
  Color color;
  UiVertex operator()(const Vec2& p) const {
    const float fx = rect.width > 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height > 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {p, Vec2(uv.x + fx * uv.width, uv.y + fy * uv.height), color};
  }
};

// Two triangles sharing the diagonal from lower left to upper right, counter-clockwise with y up.
void Quad(const Mapper& m, const Rect& r, std::vector<UiVertex>& out) {
  const Vec2 a(r.x, r.y), b(r.x + r.width, r.y), c(r.x + r.width, r.y + r.height),
      d(r.x, r.y + r.height);
  for (const Vec2& p : {a, b, c, a, c, d}) out.push_back(m(p));
}

// Where a ray from `from` at `degrees` leaves the rect.
Vec2 OnBorder(const Rect& r, const Vec2& from, float degrees) {
  const float a = degrees * math::kDeg2Rad;
  const Vec2 dir(std::cos(a), std::sin(a));
  float t = 1e30f;
  // The nearest side ahead wins. The tolerance matters when `from` lies on a side: at 90 degrees
  // from the lower left corner the cosine may be a tiny negative number, and the left side would
  // then end the ray at distance 0.
  if (dir.x > 1e-6f) t = std::min(t, (r.x + r.width - from.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (r.x - from.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (r.y + r.height - from.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (r.y - from.y) / dir.y);
  if (t > 1e29f) t = 0.0f;
  return from + dir * std::max(0.0f, t);
}

// Builds a fan of triangles around the origin point, out to the rect's border. The fan winds the
// way the fill sweeps, so a clockwise fill gives clockwise triangles, unlike Quad.
void Radial(const Mapper& m, const UiDrawItem& item, std::vector<UiVertex>& out) {
  const Rect& r = m.rect;
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3.
  const int origin = ((item.fillOrigin % 4) + 4) % 4;
  Vec2 centre;
  float low = 0.0f;  // the sector, counter-clockwise from `low`
  float sweep = 360.0f;
  switch (item.fillMethod) {
    case Image::FillMethod::Radial90: {
      // Origins: bottom left, top left, top right, bottom right.
      const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height},
                               {r.x + r.width, r.y}};
      const float lows[4] = {0.0f, -90.0f, 180.0f, 90.0f};
      centre = corners[origin];
      low = lows[origin];
      sweep = 90.0f;
      break;
    }
    case Image::FillMethod::Radial180: {
      // Origins: bottom, left, top, right.
      const Vec2 edges[4] = {{r.x + r.width * 0.5f, r.y},
                             {r.x, r.y + r.height * 0.5f},
                             {r.x + r.width * 0.5f, r.y + r.height},
                             {r.x + r.width, r.y + r.height * 0.5f}};
      const float lows[4] = {0.0f, -90.0f, 180.0f, 90.0f};
      centre = edges[origin];
      low = lows[origin];
      sweep = 180.0f;
      break;
    }
    default: {
      // Origins: bottom, right, top, left.
      const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      centre = r.Center();
      low = starts[origin];
      sweep = 360.0f;
      break;
    }
  }
  const float amount = math::Clamp01(item.fillAmount);
  const float span = sweep * amount;
  // Clockwise fills sweep from the sector's far side downwards (a full
  // circle from the origin itself).
  const float start =
      item.fillClockwise ? (item.fillMethod == Image::FillMethod::Radial360 ? low : low + sweep)
                         : low;
  const float direction = item.fillClockwise ? -1.0f : 1.0f;
  // One triangle per 5 degrees at most. A clockwise Radial90 fill of 0.5 from the bottom left runs
  // from 90 down to 45 degrees in 9 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(span / 5.0f)));
  Vec2 previous = OnBorder(r, centre, start);
  for (int i = 1; i <= steps; ++i) {
    const float a = start + direction * span * static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 next = OnBorder(r, centre, a);
    out.push_back(m(centre));
    out.push_back(m(previous));
    out.push_back(m(next));
    previous = next;
  }
}

// The cuts of [from, from + span) at whole numbers: each piece's start and
// length, shifted back into [0, 1] (a texture region past its edge repeats).
std::vector<std::pair<float, float>> Repeats(float from, float span) {
  std::vector<std::pair<float, float>> pieces;
  const float to = from + span;
  // From 0.75 with span 0.5 the pieces are (0.75, 0.25) and (0, 0.25). The list stops at 64
  // pieces, which bounds the quads per axis.
  for (float k = std::floor(from); k < to && pieces.size() < 64; k += 1.0f) {
    const float a = std::max(from, k);
    const float b = std::min(to, k + 1.0f);
    if (b > a) pieces.emplace_back(a - k, b - a);
  }
  return pieces;
}

// A raw image whose region runs past the texture's edge: the rect cut where
// the region wraps, each part showing its share of the texture.
void RepeatedQuads(const Rect& r, const Rect& uv, const Color& color, std::vector<UiVertex>& out) {
  float u = uv.x;
  for (const auto& [u0, du] : Repeats(uv.x, uv.width)) {
    // `u` runs on unwrapped to place the piece on screen, while `u0` is its wrapped texture
    // position. For the region 0.75..1.25 on a 200 wide rect, the pieces start at 0 and 100, each
    // 100 wide.
    const float x = r.x + (u - uv.x) / uv.width * r.width;
    u += du;
    const float w = du / uv.width * r.width;
    float v = uv.y;
    for (const auto& [v0, dv] : Repeats(uv.y, uv.height)) {
      const float y = r.y + (v - uv.y) / uv.height * r.height;
      v += dv;
      const Rect part{x, y, w, dv / uv.height * r.height};
      Quad(Mapper{part, Rect{u0, v0, du, dv}, color}, part, out);
    }
  }
}

// True only for a texture without a sprite. Positive, finite sizes are required because
// RepeatedQuads divides by them and Repeats steps through them.
bool PastTheEdge(const UiDrawItem& item) {
  const Rect& uv = item.uv;
  return item.sprite == nullptr && item.texture != nullptr && uv.width > 0.0f && uv.height > 0.0f &&
         std::isfinite(uv.x) && std::isfinite(uv.y) && std::isfinite(uv.width) && std::isfinite(uv.height) &&
         (uv.x < 0.0f || uv.y < 0.0f || uv.x + uv.width > 1.0f || uv.y + uv.height > 1.0f);
}

}  // namespace

std::vector<UiVertex> ImageTriangles(const UiDrawItem& item) {
  std::vector<UiVertex> out;
  const Rect r = Fitted(item);
  if (r.width <= 0.0f || r.height <= 0.0f) return out;
  const Mapper m{r, UvOf(item), item.color};
  // A full fill takes the same path as an unfilled image, so its region can wrap too; partial
  // fills do not wrap.
  if (item.type != Image::Type::Filled || item.fillAmount >= 1.0f) {
    if (PastTheEdge(item)) {
      RepeatedQuads(r, item.uv, item.color, out);
    } else {
      Quad(m, r, out);
    }
    return out;
  }
  const float amount = math::Clamp01(item.fillAmount);
  if (amount <= 0.0f) return out;
  switch (item.fillMethod) {
    case Image::FillMethod::Horizontal: {
      Rect part = r;
      part.width = r.width * amount;
      // At a quarter fill from the right, a rect at x 100 and 200 wide keeps 50 pixels, starting
      // at x 250.
      if (item.fillOrigin == 1) part.x = r.x + r.width - part.width;  // from the right
      Quad(m, part, out);
      break;
    }
    case Image::FillMethod::Vertical: {
      Rect part = r;
      part.height = r.height * amount;
      if (item.fillOrigin == 1) part.y = r.y + r.height - part.height;  // from the top
      Quad(m, part, out);
      break;
    }
    default:
      Radial(m, item, out);
      break;
  }
  return out;
}

}  // namespace engine
