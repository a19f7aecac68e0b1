/*
 * Holds the process's one drawing context, either adopted from outside or made off-screen on first
 * need, and wraps the GL calls that depend on it. Changing the context raises a number; GL names
 * remember the number they were made under and read as 0 once it has moved on. Objects kept per
 * context live in slots that are emptied at the same moment. Binding, state and texture calls also
 * tell Pipelines what they set, so going round them would leave its notes out of step.
 */
#include "engine/render/gpu/device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/gpu/pipelines.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace tambrel::Gpu {
namespace {

// A context is present when it is adopted or when headless is set. The screen is an off-screen
// surface that stands for a window, and exists only beside a headless context.
struct Context {
    bool adopted = false;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext headless = EGL_NO_CONTEXT;
    EGLSurface screen = EGL_NO_SURFACE;
    /// Counts the contexts of the process.
    unsigned number = 1;
    // The size and sampling of the framebuffer bound last, kept so that asking for them needs no
    // GL query.
    Raster raster;
    std::map<std::type_index, std::shared_ptr<void>> slots;
};

// Never destroyed: at exit the driver may be gone before our statics are.
Context& context() {
    static Context& context = *new Context;
    return context;
}

void makeHeadlessContext(Context& made) {
    const auto check = [](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error("Cannot draw: no off-screen OpenGL ES 3 context is available");
    };
    made.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    check(eglInitialize(made.display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));

    // Without a fixed config the context can later be made current with whichever surface config
    // giveHeadlessScreen picks.
    constexpr EGLint ATTRIBUTES[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext headless = eglCreateContext(made.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES);
    check(headless != EGL_NO_CONTEXT &&
          eglMakeCurrent(made.display, EGL_NO_SURFACE, EGL_NO_SURFACE, headless));
    // Stored only once it is current, so that hasContext still says no after a failure.
    made.headless = headless;
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

struct PlainWhite {
    Texture texture{Bitmap{1, 1, Pixel{255}}};
};

}  // namespace

void require() {
    if (!hasContext()) makeHeadlessContext(context());
}

void changeContext(bool adopted) {
    Context& old = context();
    // From here on the old names count as empty: they go with their context, which may no longer be current.
    ++old.number;
    old.slots.clear();
    Pipelines::forgetProgram();
    if (old.headless != EGL_NO_CONTEXT) {
        // EGL puts off destroying a context while it is current, so it is released first. Another
        // context that has become current meanwhile stays so.
        if (eglGetCurrentContext() == old.headless)
            eglMakeCurrent(old.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(old.display, std::exchange(old.headless, EGL_NO_CONTEXT));
    }
    if (old.screen != EGL_NO_SURFACE)
        eglDestroySurface(old.display, std::exchange(old.screen, EGL_NO_SURFACE));
    old.adopted = adopted;
}

bool hasContext() {
    return context().adopted || context().headless != EGL_NO_CONTEXT;
}

bool isAdopted() {
    return context().adopted;
}

// The context must go before its display is terminated. A second call finds no display and does
// nothing there; a later require starts both anew.
void closeHeadless() {
    changeContext(false);
    Context& current = context();
    if (current.display != EGL_NO_DISPLAY) eglTerminate(std::exchange(current.display, EGL_NO_DISPLAY));
}

// Returns false for an adopted context, when no config fits, or when the surface cannot be made or
// used. The surface in use before then remains.
bool giveHeadlessScreen(Vec2i size) {
    require();
    Context& current = context();
    if (current.headless == EGL_NO_CONTEXT) return false;
    // Eight bits of red, green and blue and nothing else, as a window is asked for.
    constexpr EGLint WANTED[]{EGL_SURFACE_TYPE,
                              EGL_PBUFFER_BIT,
                              EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_ES3_BIT,
                              EGL_RED_SIZE,
                              8,
                              EGL_GREEN_SIZE,
                              8,
                              EGL_BLUE_SIZE,
                              8,
                              EGL_ALPHA_SIZE,
                              0,
                              EGL_DEPTH_SIZE,
                              0,
                              EGL_STENCIL_SIZE,
                              0,
                              EGL_SAMPLES,
                              0,
                              EGL_NONE};
    // Larger channels come first, so the exact form is looked for among all.
    std::array<EGLConfig, 64> configs{};
    EGLint found = 0;
    // EGL treats the wanted sizes as minimums, so a config of 10 bits a channel may be among those
    // found; exact turns it down.
    if (!eglChooseConfig(current.display, WANTED, configs.data(), configs.size(), &found)) return false;
    const auto exact = [&](EGLConfig config) {
        return std::ranges::all_of(
            std::array{EGL_RED_SIZE, EGL_GREEN_SIZE, EGL_BLUE_SIZE}, [&](EGLint channel) {
                EGLint bits = 0;
                return eglGetConfigAttrib(current.display, config, channel, &bits) && bits == 8;
            });
    };
    const auto chosen = std::ranges::find_if(configs.begin(), configs.begin() + found, exact);
    if (chosen == configs.begin() + found) return false;
    const EGLConfig config = *chosen;
    const EGLint extent[]{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    const EGLSurface screen = eglCreatePbufferSurface(current.display, config, extent);
    if (screen == EGL_NO_SURFACE) return false;
    if (!eglMakeCurrent(current.display, screen, screen, current.headless)) {
        eglDestroySurface(current.display, screen);
        return false;
    }
    // The old surface goes only after the new one has become current.
    if (current.screen != EGL_NO_SURFACE) eglDestroySurface(current.display, current.screen);
    current.screen = screen;
    return true;
}

// The pointer is empty when a type is first asked for. The reference stays good while other slots
// are added, as a map does not move its entries, but ends with the next change of context.
std::shared_ptr<void>& contextSlot(std::type_index type) {
    require();
    return context().slots[type];
}

// The number may be read before require, since making the headless context does not change it.
Name::Name(Kind kind) : kind_(kind), context_(context().number) {
    require();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
}

// Swapping leaves the old name with the other object, whose destructor frees it; for a temporary
// that is at once.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    std::swap(context_, other.context_);
    return *this;
}

Name::~Name() {
    // Skips a name that is empty or from an earlier context: one made under number 1 reads as 0
    // when the number is 2.
    if (!*this) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
}

Name::operator unsigned() const {
    return context_ == context().number ? id_ : 0;
}

void setState(const DrawState& state) {
    Pipelines::noteState(state);
    enable(GL_BLEND, state.blend);
    // Colours must come premultiplied: half-covering red, (0.5, 0, 0, 0.5), over white gives (1,
    // 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    // Equal depths pass, so something drawn at the far plane still shows against a freshly cleared
    // buffer.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depth == Depth::TestAndWrite);
    enable(GL_CULL_FACE, state.faces != Faces::Both);
    // Culling drops back faces, so the winding to be kept is declared the front.
    glFrontFace(state.faces == Faces::Counterclockwise ? GL_CCW : GL_CW);
}

void setScissor(const std::optional<Rect>& scissor) {
    enable(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const auto toPixels = [](Vec2 point) { return Vec2i{glm::clamp(glm::round(point), 0.0f, 32768.0f)}; };
    // Both corners are rounded before the size is taken, so neighbours that meet at 10.4 both get
    // an edge at 10, with no gap or overlap. The size is kept from going negative, which GL
    // rejects.
    const Vec2i min = toPixels(scissor->min);
    const Vec2i size = glm::max(toPixels(scissor->max()) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

// Binding turns the scissor off, so a scissor has to be set after the target is bound, not before.
void bindFramebuffer(unsigned framebuffer, Vec2i size, bool multisampled) {
    context().raster = {size, multisampled};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

Raster boundRaster() {
    return context().raster;
}

void bindTarget(const RenderTexture& target) {
    GpuTexture& gpu = target.gpu();
    // A framebuffer from an earlier context reads as 0 too, and so is made again here. The texture
    // is attached after the binding because GL attaches to whatever is bound.
    const bool isNew = !gpu.framebuffer;
    if (isNew) gpu.framebuffer = Name{Name::Kind::Framebuffer};
    bindFramebuffer(gpu.framebuffer, target.size());
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    Pipelines::noteTarget(gpu.depth ? Pipelines::Target::PictureWithDepth : Pipelines::Target::Picture);
}

void bindTargetWithDepth(const RenderTexture& target) {
    bindTarget(target);
    // Replaces the note that bindTarget has just made, which says there is no depth on the first
    // call. The depth buffer is added once and then stays with the framebuffer.
    Pipelines::noteTarget(Pipelines::Target::PictureWithDepth);
    GpuTexture& gpu = target.gpu();
    if (gpu.depth) return;

    gpu.depth = Name{Name::Kind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
}

void bindTexture(int unit, const Texture* texture, bool smooth) {
    // A missing texture is drawn as a single pixel, so shaders need no case for it.
    if (!texture) texture = &perContext<PlainWhite>().texture;
    const GpuTexture& gpu = texture->gpu();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    const GLint enlarging = smooth ? GL_LINEAR : GL_NEAREST;
    // Filters belong to the texture, not to the unit, so they are set at each binding. One texture
    // bound to two units takes the filter asked for last.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    // Without its smaller levels a texture under a mipmap filter is incomplete and would not
    // sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth && gpu.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
    Pipelines::noteTexture({.unit = unit,
                            .size = texture->size(),
                            .mipmapped = gpu.mipmapped,
                            .smooth = smooth,
                            .repeats = texture->repeats,
                            .inScreenOrder = gpu.inScreenOrder});
}

void clearColor(Vec4 premultiplied) {
    glClearBufferfv(GL_COLOR, 0, &premultiplied.r);
}

void clearDepth() {
    // GL clears depth only while depth writing is on, and the last state may have turned it off.
    // It stays on until the next setState.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Reads the bound framebuffer from its bottom left corner, bottom row first, and waits for the GPU
// to finish drawing it.
Bitmap readPixels(Vec2i size) {
    Bitmap bitmap{size.x, size.y};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

bool offersScreenOrder() {
    struct Offer {
        bool offered = false;

        Offer() {
            GLint count = 0;
            glGetIntegerv(GL_NUM_EXTENSIONS, &count);
            for (GLint i = 0; i < count && !offered; ++i) {
                const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
                offered = name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0;
            }
        }
    };
    // The extensions are gone through once per context, when the slot is first filled, and the
    // answer is kept.
    return perContext<Offer>().offered;
}

// The same size gives the same texture, with its old contents. Another size replaces it, which
// ends references handed out before.
RenderTexture& Scratch::sized(Vec2i size) {
    if (!texture_ || texture_->size() != size) texture_ = std::make_unique<RenderTexture>(size.x, size.y, 24);
    return *texture_;
}

}  // namespace tambrel::Gpu
