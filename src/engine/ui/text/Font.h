#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;
class ResourceStore;

/// One character's shape in one face.
struct Glyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    /// The face's em, in font sizes.
    float scale = 1;
    /// In font sizes.
    float advance = 0;
};

/// A list of installed faces; each character comes from the first that has it. A face is opened on first use.
/// It is written as {"faces": [{"face": "Dosis", "scale": 1.1}, ...]}, with the names that `FontFace` knows.
class Font {
public:
    /// The resource that a text uses unless it names another.
    static constexpr std::string_view DefaultPath = "QGSans";

    static Asset<Font> Load(ResourceStore& store, std::string_view path);

    std::optional<Glyph> Find(char32_t character) const;

private:
    struct Entry {
        std::shared_ptr<FontFace> face;
        float scale = 1;
    };

    std::vector<Entry> _faces;
};

} // namespace engine
