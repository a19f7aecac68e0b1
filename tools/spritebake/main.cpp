// Draws an SVG file as a PNG sprite. One unit of the drawing is one unit of the canvas.

#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// Sharp on screens of up to twice the reference size. `Image::pixelsPerUnit` expects this value.
constexpr double PIXELS_PER_UNIT = 2;

// A null pointer is never released, so the result of a failed call can be wrapped before it is
// tested.
template <class T, class Release>
auto own(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

[[noreturn]] void fail(GError* error) {
    // The exception copies the message before the temporary owner frees the error at the end of
    // the statement.
    throw std::runtime_error(own(error, g_error_free)->message);
}

void bake(const char* source, const std::filesystem::path& target) {
    // GLib expects this to be null before a call that may set it.
    GError* error = nullptr;
    const auto drawing = own(rsvg_handle_new_from_file(source, &error), g_object_unref);
    if (!drawing) fail(error);

    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height)) {
        throw std::runtime_error("the drawing has no width and height");
    }
    // Rounded up so that no edge is cut off: 10.3 units make 20.6 and so 21 pixels.
    const int width = static_cast<int>(std::ceil(area.width * PIXELS_PER_UNIT));
    const int height = static_cast<int>(std::ceil(area.height * PIXELS_PER_UNIT));
    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto cairo = own(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cairo.get(), PIXELS_PER_UNIT, PIXELS_PER_UNIT);
    if (!rsvg_handle_render_document(drawing.get(), cairo.get(), &area, &error)) fail(error);

    // A bare name such as `cat.png` has no parent path, so it is made absolute first and the
    // folder to create is the working one.
    std::filesystem::create_directories(std::filesystem::absolute(target).parent_path());
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), target.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(target.string() + ": " + cairo_status_to_string(status));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: tambrel-spritebake <drawing.svg> <sprite.png>\n";
        return 2;
    }
    try {
        bake(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ": " << failure.what() << '\n';
        return 1;
    }
}
