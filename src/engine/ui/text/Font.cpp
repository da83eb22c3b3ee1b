/*
 * Builds a font from its document and looks characters up in it. The faces keep the document's
 * order, which decides the face that draws a character found in several.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/ResourceStore.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

Asset<Font> Font::Load(ResourceStore& store, std::string_view path) {
    const std::optional<Document> document = store.ReadDocument(path);
    if (!document)
        return nullptr;
    auto font = std::make_shared<Font>();
    for (const Data& item : document->Root().At("faces").Items()) {
        item.AllowOnly({"face", "scale"});
        std::shared_ptr<FontFace> face = FontFace::Named(item.At("face").AsString());
        if (!face)
            item.At("face").Fail("there is no such face");
        font->_faces.push_back({std::move(face), item.Get("scale", 1.0f)});
    }
    return font;
}

std::optional<Glyph> Font::Find(char32_t character) const {
    for (const auto& [face, scale] : _faces) {
        // Index 0 means that the face lacks the character, so the search goes on. The glyph points
        // into this font's faces without owning them.
        if (const unsigned index = face->IndexOf(character))
            return Glyph{face.get(), index, scale, face->Advance(index) * scale};
    }
    return std::nullopt;
}

} // namespace engine
