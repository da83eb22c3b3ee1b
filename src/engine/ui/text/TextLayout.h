#pragma once

#include "engine/ui/text/Font.h"

#include <string>

namespace engine {

/// A text broken into lines. All measures are in font sizes, so one layout serves any size.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    /// Looks the characters up, and returns those that the font lacks, which are left out.
    std::u32string SetText(std::string_view text, const Font& font, float letterSpacing);
    /// Breaks at line feeds, and where needed at spaces, between Chinese characters or at last inside a word.
    void Break(float maxWidth);

    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// Of the longest line.
    float Width() const;

private:
    void AddLine(int begin, int end);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

} // namespace engine
