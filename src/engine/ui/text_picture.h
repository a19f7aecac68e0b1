#pragma once

#include <memory>

#include "engine/ui/typesetter.h"

namespace tambrel {

class Brush;
class Texture;

/// Draws a text, and keeps its textures for as long as the same is asked for again.
class TextPicture {
public:
    /// A caret follows the text, which scrolls to keep it inside the box.
    void draw(Brush& brush, const Rect& box, const std::string& text, const TextStyle& style, Color color,
              bool withCaret = false);

private:
    void refresh(const std::string& text, const TextStyle& style, Vec2 boxSize, float scale);

    std::string text_;
    TextStyle style_;
    std::string language_;
    Vec2 boxSize_{};
    float scale_ = 0;

    std::shared_ptr<Texture> letters_;
    std::shared_ptr<Texture> coloredLetters_;
    std::shared_ptr<Texture> backing_;
    Rect place_;
    Rect caret_;
};

}  // namespace tambrel
