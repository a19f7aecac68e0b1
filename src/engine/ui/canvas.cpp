/*
 * Draws the canvases in two passes. The first walks each tree and gathers strokes, every one with
 * its own copy of the brush as its ancestors left it. The second looks for the frontmost stroke
 * that hides the whole screen and paints from there on. The immediate-mode controls come last,
 * over everything.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace tambrel {
namespace {

constexpr Color PRESSED_TINT{0.88f, 0.86f, 0.84f, 1};
constexpr Color DISABLED_TINT{1, 1, 1, 0.55f};
constexpr float PRESSED_DEPTH = 4;

// Changes the brush before the control's own graphic and its children take it over, so the whole
// button dims or sinks as one.
void shade(Brush& brush, const Selectable& control) {
    if (control.transition == Selectable::Transition::None) return;
    if (!control.interactable) {
        brush.tint *= DISABLED_TINT;
    } else if (control.isPressed()) {
        brush.tint *= PRESSED_TINT;
        // The shift is in pixels, so the depth in canvas units is scaled: at 1.5 pixels per unit
        // it is 6.
        brush.shift.y -= PRESSED_DEPTH * brush.pixelsPerUnit;
    }
}

void applyMask(Brush& brush, Object& object) {
    const Rect rect = rectTransformOf(object)->rect();
    // The clip and the mask are worked out at once from `toScreen`, which the object has not set
    // if it has no visible graphic of its own.
    brush.toScreen = object.localToWorld();
    brush.clipTo(rect);
    const auto* image = object.get<Image>();
    if (image && image->sprite && image->type == Image::Type::Simple) brush.maskWith(image->sprite, rect);
}

/// A graphic as it will be painted.
struct Stroke {
    Graphic* graphic;
    Brush brush;
    Rect rect;
};

// Takes the brush by value: what an object changes reaches its descendants but not its siblings.
// An object that is inactive, flattened or fully faded ends the walk for everything below it.
void collectStrokes(Object& object, Brush brush, std::vector<Stroke>& strokes) {
    if (!object.activeSelf() || object.localScale().x == 0 || object.localScale().y == 0) return;
    if (const auto* group = object.get<CanvasGroup>(); group && group->enabled) brush.tint.a *= group->alpha;
    if (brush.tint.a <= 0) return;

    if (auto* control = object.get<Selectable>(); control && control->enabled) {
        // The look comes before the stroke, since it may change what the graphic shows.
        control->refreshLook();
        shade(brush, *control);
    }
    if (auto* graphic = object.get<Graphic>(); graphic && graphic->enabled && graphic->color.a > 0) {
        const Rect rect = graphic->rectTransform()->rect();
        brush.toScreen = object.localToWorld();
        if (rect.size.x > 0 && rect.size.y > 0) strokes.push_back({graphic, brush, rect});
    }
    // After the object's own stroke, so the mask cuts the children and not the object itself.
    if (const auto* mask = object.get<Mask>(); mask && mask->enabled) applyMask(brush, object);
    for (Object* child : object.children()) collectStrokes(*child, brush, strokes);
}

/// A plain opaque rectangle over the whole screen, such as the black that a scene starts under.
bool coversTheScreen(const Stroke& stroke) {
    const auto* image = dynamic_cast<const Image*>(stroke.graphic);
    return image && !image->sprite && image->type == Image::Type::Simple &&
           image->color.a * stroke.brush.tint.a >= 1 && stroke.brush.covers(stroke.rect, Screen::size());
}

}  // namespace

Vec2 Canvas::size() const {
    return rectTransformOf(*object())->sizeDelta();
}

void Canvas::fitToScreen() {
    const Vec2 screen = Screen::size();
    // A new `referenceSize` alone is not noticed until the screen's size changes.
    if (screen == fittedScreen_) return;
    fittedScreen_ = screen;

    // The smaller ratio lets both axes fit. A 1424 by 1896 screen with the default reference gives
    // min(2, 1.5) = 1.5, and so a canvas of about 949 by 1264 units.
    const float scale = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    RectTransform* frame = rectTransformOf(*object());
    frame->setAnchors(Vec2{0.5f}, Vec2{0.5f});
    frame->setSizeDelta(screen / scale);
    object()->setLocalScale(Vec3{scale});
    object()->setPosition({screen * 0.5f, 0});
}

std::vector<Canvas*> liveCanvases(Scene& scene) {
    std::vector<Canvas*> canvases = scene.all<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isLive(); });
    // Stable, so canvases of equal order keep the scene's order.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void drawCanvases(Scene& scene) {
    Painter painter;
    Brush brush(painter);
    std::vector<Stroke> strokes;
    for (Canvas* canvas : liveCanvases(scene)) {
        canvas->fitToScreen();
        // Read after the fit, which sets the scale.
        brush.pixelsPerUnit = canvas->scaleFactor();
        collectStrokes(*canvas->object(), brush, strokes);
    }
    // What a cover hides is not painted, and the cover itself is a clear. Under a software driver that saves
    // compiling shaders for pictures that nobody sees, which on the first frames of a scene would hold up
    // the first picture.
    const auto cover = std::ranges::find_if(strokes.rbegin(), strokes.rend(), coversTheScreen);
    // `cover.base()` is the stroke after the cover: with the cover at index 3 of 6, strokes 4 and
    // 5 are painted. Without a cover it is the first stroke, and all are painted.
    if (cover != strokes.rend()) painter.clear(cover->graphic->color * cover->brush.tint);
    for (Stroke& stroke : std::ranges::subrange(cover.base(), strokes.end()))
        stroke.graphic->draw(stroke.brush, stroke.rect);
    Gui::draw(Brush(painter));
}

}  // namespace tambrel
