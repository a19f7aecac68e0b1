#pragma once

#include <memory>

#include "engine/ui/typesetter.h"

namespace tambrel {

class Brush;
class Texture;

/// Draws a text, and keeps its textures for as long as the same is asked for again.
class TextPicture {
public:
    void draw(Brush& brush, const Rect& box, const std::string& text, const TextStyle& style, Color color);
    /// The caret of the text last drawn, in the space of its box.
    Rect caret() const { return caret_; }

private:
    std::string text_;
    TextStyle style_;
    std::string language_;
    Vec2 boxSize_{};
    float scale_ = 0;

    std::shared_ptr<Texture> letters_;
    std::shared_ptr<Texture> backing_;
    Rect place_;
    Rect caret_;
};

}  // namespace tambrel
