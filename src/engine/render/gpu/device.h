#pragma once

#include <optional>
#include <span>
#include <typeindex>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

// This folder is the renderer's inside: nothing outside engine/render includes it.

namespace tambrel {
namespace Gpu {

/// Makes sure of a context. Throws `std::runtime_error` if there is none to be had.
void require();
/// Forgets all that lives in the context, and a headless context itself. `adopted` says whether the next
/// one is the window's.
void changeContext(bool adopted);
bool hasContext();
bool isAdopted();
/// Ends the headless context and lets the driver finish what it does in the background, such as writing
/// its cache. For a process that draws no more.
void closeHeadless();
/// Gives the headless context a back buffer of this size in the form that a window's has, as framebuffer 0.
/// False if there is none to be had.
bool giveHeadlessScreen(Vec2i size);

std::shared_ptr<void>& contextSlot(std::type_index type);

/// The one `T` that lives as long as the context.
template <class T>
T& perContext() {
    std::shared_ptr<void>& slot = contextSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

/// Owns an object of the context, and turns empty when that context goes.
class Name {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    /// 0 when empty.
    operator unsigned() const;

private:
    Kind kind_ = Kind::Texture;
    unsigned id_ = 0;
    unsigned context_ = 0;
};

enum class Depth { Ignore, Test, TestAndWrite };
enum class Faces { Both, Clockwise, Counterclockwise };

/// Colours are premultiplied everywhere on the device, so one way of blending both covers and adds.
struct DrawState {
    bool blend = false;
    Depth depth = Depth::Ignore;
    Faces faces = Faces::Both;
};

/// The pixels of a target.
struct Raster {
    Vec2i size{};
    bool multisampled = false;
};

void setState(const DrawState& state);
/// Until the next target is bound.
void setScissor(const std::optional<Rect>& scissor);
/// `framebuffer` becomes the target, whole.
void bindFramebuffer(unsigned framebuffer, Vec2i size, bool multisampled = false);
Raster boundRaster();
void bindTarget(const RenderTexture& target);
/// Binds it with a depth buffer, which is made at the first call.
void bindTargetWithDepth(const RenderTexture& target);
/// Plain white for none.
void bindTexture(int unit, const Texture* texture, bool smooth = true);
void clearColor(Vec4 premultiplied);
void clearDepth();
/// From the bound target.
Bitmap readPixels(Vec2i size);
/// Whether a texture can hold its bytes blue first, in the order of a screen's. The driver copies and
/// enlarges between such at its quickest, so what is drawn into and shown is kept in it where it can be.
bool offersScreenOrder();

inline Vec4 premultiplied(Color color) {
    return {Vec3{color} * color.a, color.a};
}

/// A texture to work in, kept from frame to frame while its size stays.
class Scratch {
public:
    /// With a depth buffer. Good until a call with another size, or until the scratch goes.
    RenderTexture& sized(Vec2i size);

private:
    std::unique_ptr<RenderTexture> texture_;
};

}  // namespace Gpu

struct GpuTexture {
    Gpu::Name texture;
    Gpu::Name framebuffer;
    Gpu::Name depth;
    bool mipmapped = false;
    /// Its bytes blue first.
    bool inScreenOrder = false;
};

}  // namespace tambrel
