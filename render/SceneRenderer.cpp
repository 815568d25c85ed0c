/*
 * Turns the world's widgets into a sorted list and paints it onto the canvas. Collect finds each
 * widget's camera and clip, drops what cannot be seen and orders the rest; Draw clears the canvas
 * and sends each item to the painter for its type. CameraOf and ClipOf remember their answers in
 * maps that Collect empties at its start, so they must be called after that reset. DrawItem holds
 * plain widget pointers, so a list should not outlive the widgets it names.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Input.h"
#include "engine/World.h"
#include "render/QuadFill.h"
#include "render/TextPainter.h"
#include "ui/events/UICamera.h"

namespace render {
namespace {

uint8_t SceneColourByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

const engine::Camera* CameraOn(const engine::GameObject& object) { return object.GetComponent<engine::Camera>(); }

}  // namespace

engine::Vector2 SceneRenderer::ToCanvas(const engine::Camera& camera, const engine::Vector3& world,
                                        const Canvas& canvas) const {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  const float sx = static_cast<float>(canvas.width()) / static_cast<float>(std::max(1, engine::Screen::width()));
  const float sy = static_cast<float>(canvas.height()) / static_cast<float>(std::max(1, engine::Screen::height()));
  // Screen y runs up and canvas y runs down. On an 800 by 600 screen with a 400 by 300 canvas, the
  // point (200, 150) lands at (100, 225).
  return {screen.x * sx, static_cast<float>(canvas.height()) - screen.y * sy};
}

// Looks on the object itself, then its direct children, then repeats from the parent, so the
// nearest level with a camera wins. An object with none up to its root gets worldCamera_, which is
// null when there are no cameras.
const engine::Camera* SceneRenderer::CameraOf(const engine::GameObject& object) {
  auto found = cameraOf_.find(&object);
  if (found != cameraOf_.end()) return found->second;
  const engine::Camera* camera = CameraOn(object);
  if (camera == nullptr) {
    for (const engine::GameObject* child : object.children()) {
      if ((camera = CameraOn(*child)) != nullptr) break;
    }
  }
  if (camera == nullptr) camera = object.parent() != nullptr ? CameraOf(*object.parent()) : worldCamera_;
  // Remembered for each ancestor the recursion passes through too, so siblings stop at their
  // shared parent.
  cameraOf_[&object] = camera;
  return camera;
}

PixelRect SceneRenderer::ClipOf(const ui::Panel* panel, const engine::Camera& camera, const Canvas& canvas) {
  if (panel == nullptr) {
    const engine::Rect view = camera.pixelRect();
    const float sx = static_cast<float>(canvas.width()) / static_cast<float>(std::max(1, engine::Screen::width()));
    const float sy = static_cast<float>(canvas.height()) / static_cast<float>(std::max(1, engine::Screen::height()));
    // The view's upper edge becomes the smaller canvas y. Rounding goes outwards on all four
    // sides, so partly covered pixels stay in.
    return {static_cast<int>(std::floor(view.x * sx)),
            canvas.height() - static_cast<int>(std::ceil((view.y + view.height) * sy)),
            static_cast<int>(std::ceil((view.x + view.width) * sx)),
            canvas.height() - static_cast<int>(std::floor(view.y * sy))};
  }
  auto found = clipOf_.find(panel);
  if (found != clipOf_.end()) return found->second;
  // Starting from the parent's clip means a panel can narrow what its ancestors allow but not
  // widen it.
  PixelRect clip = ClipOf(panel->parentPanel(), camera, canvas);
  if (panel->hasClipping()) {
    const ui::ClipRegion region = panel->finalClipRegion();
    const engine::Transform& t = panel->transform();
    const float hw = region.size.x * 0.5f, hh = region.size.y * 0.5f;
    // Starts inside out so that the first corner sets all four sides. A rotated region is clipped
    // to its upright bounding box.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& [dx, dy] : {std::pair{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}}) {
      const engine::Vector2 p =
          ToCanvas(camera, t.TransformPoint({region.center.x + dx, region.center.y + dy, 0}), canvas);
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    clip = clip.Intersect({static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                           static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))});
  }
  clipOf_[panel] = clip;
  return clip;
}

std::vector<DrawItem> SceneRenderer::Collect(const Canvas& canvas) {
  cameras_ = engine::Camera::allCameras();
  // The maps are keyed by address and hold last time's answers, which objects moved, changed or
  // destroyed since would make stale.
  cameraOf_.clear();
  clipOf_.clear();
  worldCamera_ = nullptr;
  // The first camera without a UICamera serves objects that have no camera of their own; if all
  // have one, the first in the list does.
  for (const engine::Camera* camera : cameras_) {
    if (camera->GetComponent<ui::UICamera>() == nullptr) {
      worldCamera_ = camera;
      break;
    }
  }
  if (worldCamera_ == nullptr && !cameras_.empty()) worldCamera_ = cameras_.front();

  std::vector<DrawItem> items;
  size_t order = 0;
  engine::World::Current().ForEachObjectOfType<ui::Widget>([&](const ui::Widget& widget) {
    // Counted before any test, so the number reflects the visiting order and not what happens to
    // be visible.
    ++order;
    if (!widget.enabled()) return;
    const float alpha = widget.finalAlpha();
    // At 0.002 the alpha is about half of one 8-bit step (0.51 of 255).
    if (alpha <= 0.002f) return;
    // A widget of a camera that is off, or that its camera's mask leaves out, is not seen.
    const engine::Camera* camera = CameraOf(*widget.gameObject());
    const auto shown = std::find(cameras_.begin(), cameras_.end(), camera);
    // A null camera is not in the list either, so this return also comes before the mask is read
    // through the pointer.
    if (shown == cameras_.end()) return;
    const int layer = widget.gameObject()->layer();
    // The range test keeps the shift within 32 bits; layer 5, for example, tests mask value 32.
    if (layer >= 0 && layer < 32 && (camera->cullingMask & (1 << layer)) == 0) return;
    DrawItem item;
    item.widget = &widget;
    item.alpha = std::min(alpha, 1.0f);
    item.clip = ClipOf(widget.panel(), *camera, canvas);
    if (item.clip.empty()) return;
    const auto world = widget.worldCorners();
    // The corner order is passed on as it is, and FillQuad relies on it: bottom-left, top-left,
    // top-right, bottom-right.
    for (size_t i = 0; i < 4; ++i) item.corners[i] = ToCanvas(*camera, world[i], canvas);
    item.cameraOrder = static_cast<int>(shown - cameras_.begin());
    item.depth = widget.raycastDepth();
    item.order = order;
    items.push_back(item);
  });
  // Later items paint over earlier ones: cameras in list order, then rising depth. The visiting
  // number is unique, so equal depths keep a fixed order although std::sort is not stable.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.cameraOrder != b.cameraOrder) return a.cameraOrder < b.cameraOrder;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
  return items;
}

void SceneRenderer::Draw(Canvas& canvas) {
  // Must come before the background is chosen, since Collect refreshes cameras_.
  const std::vector<DrawItem> items = Collect(canvas);
  const engine::Color back = cameras_.empty() ? engine::Color::black() : cameras_.front()->backgroundColor;
  canvas.Clear({SceneColourByte(back.r), SceneColourByte(back.g), SceneColourByte(back.b), 255});
  for (const DrawItem& item : items) {
    // A widget that is none of these three types stays in the list but paints nothing.
    if (const auto* sprite = dynamic_cast<const ui::Sprite*>(item.widget)) {
      PaintSprite(canvas, item, *sprite);
    } else if (const auto* label = dynamic_cast<const ui::Label*>(item.widget)) {
      PaintLabel(canvas, font_, *label, item.corners, item.clip, item.alpha);
    } else if (const auto* texture = dynamic_cast<const ui::Texture*>(item.widget)) {
      PaintTexture(canvas, item, *texture);
    }
  }
}

void SceneRenderer::PaintSprite(Canvas& canvas, const DrawItem& item, const ui::Sprite& sprite) {
  QuadStyle style;
  style.look = LookOfSprite(sprite.atlas().name(), sprite.spriteName());
  if (style.look.figure == Figure::Digit) {
    const engine::Color& tint = sprite.color();
    // A digit is printed as text: kind 7 becomes the character '7', in the sprite's colour with
    // the item's alpha. One character is made, so kind has to be 0 to 9 here.
    PaintCaption(
        canvas, font_, std::string(1, static_cast<char>('0' + style.look.kind)), item.corners, item.clip,
        {SceneColourByte(tint.r), SceneColourByte(tint.g), SceneColourByte(tint.b), SceneColourByte(item.alpha)});
    return;
  }
  style.tint = sprite.color();
  // Replaces the colour's own alpha instead of multiplying it, as QuadStyle expects the widget's
  // final alpha.
  style.tint.a = item.alpha;
  style.flip = sprite.flip;
  // Other types keep the default amount of 1, which lets FillQuad use its quicker upright path.
  if (sprite.type == ui::SpriteType::Filled) {
    style.fillAmount = sprite.fillAmount();
    style.fillDirection = sprite.fillDirection;
    style.invert = sprite.invert;
  }
  FillQuad(canvas, item.corners, item.clip, style, figures_);
}

void SceneRenderer::PaintTexture(Canvas& canvas, const DrawItem& item, const ui::Texture& texture) {
  if (texture.mainTexture().empty()) return;
  QuadStyle style;
  // No image is opened here: a texture is painted as a Panel figure whose colour is worked out
  // from its name, and one without a name is skipped.
  style.look.figure = Figure::Panel;
  style.look.colour = NameColour(texture.mainTexture(), 0.3f, 0.92f);
  style.tint = texture.color();
  style.tint.a = item.alpha;
  FillQuad(canvas, item.corners, item.clip, style, figures_);
}

}  // namespace render
