#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

/// One of the typefaces that were found when the build was configured: "Dosis", "NotoSansSC" or "DejaVuSans".
class FontFace {
public:
    /// A glyph in white, with an empty pixel all round.
    struct Picture {
        Bitmap pixels;
        /// From the pen, with Y upward.
        Size2 lowerLeft{0};
    };

    explicit FontFace(unsigned id);
    ~FontFace();

    /// Null for any other name.
    static std::shared_ptr<FontFace> Named(std::string_view name);

    unsigned Id() const { return _id; }
    /// 0 when the face lacks the character. Throws when its file cannot be opened.
    unsigned IndexOf(char32_t character);
    /// In ems.
    float Advance(unsigned index);
    /// Grown by `outline` all round; both sizes are in pixels.
    Picture Rasterize(unsigned index, float em, float outline);

private:
    struct Opened;

    Opened& Open();

    unsigned _id;
    std::unique_ptr<Opened> _opened;
};

} // namespace engine
