/*
 * Turns UTF-8 text into measured letters and splits them into lines. `SetText` must come first;
 * `Break` can then run as often as the width changes, because it replaces the lines and leaves the
 * letters alone. Lines are index ranges into the letters.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst = U"，。、：；！？）】》」』”’…%,.:;!?)";
constexpr std::u32string_view NeverLast = U"（【《「『“‘(¥$";

bool IsChinese(char32_t character) {
    return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The bans come first, so a comma after a Chinese character still does not start a line.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    return before == ' ' || IsChinese(before) || IsChinese(after);
}

} // namespace

std::u32string TextLayout::SetText(std::string_view text, const Font& font, float letterSpacing) {
    std::u32string missing;
    _letters.clear();
    _lines.clear();
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        if (character == '\n') {
            _letters.push_back({character});
        } else if (std::optional<Glyph> glyph = font.Find(character < ' ' ? ' ' : character)) {
            glyph->advance += letterSpacing;
            _letters.push_back({character < ' ' ? ' ' : character, *glyph});
        } else {
            missing += character;
        }
    }
    return missing;
}

void TextLayout::Break(float maxWidth) {
    _lines.clear();
    int begin = 0;
    int lastChance = 0;
    float width = 0;
    for (int i = 0; i < Count(_letters); ++i) {
        const Letter& letter = _letters[i];
        if (letter.character == '\n') {
            AddLine(std::exchange(begin, i + 1), i);
            width = 0;
            continue;
        }
        if (i > begin && MayBreakBetween(_letters[i - 1].character, letter.character))
            lastChance = i;
        width += letter.glyph.advance;
        // A letter wider than the limit still gets a line to itself, so the loop advances; spaces
        // may hang over the edge.
        if (width <= maxWidth || i == begin || letter.character == ' ')
            continue;

        // With a limit of 2 and advances of 0.5, "ab cd" overflows at d: the line ends before the
        // space, and measuring restarts at c. Without a chance since `begin`, the word is cut
        // before the overflowing letter.
        const int next = lastChance > begin ? lastChance : i;
        int end = next;
        while (end > begin && _letters[end - 1].character == ' ')
            --end;
        AddLine(std::exchange(begin, next), end);
        width = 0;
        i = next - 1;
    }
    // Runs for an empty text and after a final line feed too, so there is at least one line.
    AddLine(begin, Count(_letters));
}

void TextLayout::AddLine(int begin, int end) {
    float width = 0;
    for (int i = begin; i < end; ++i)
        width += _letters[i].glyph.advance;
    _lines.push_back({begin, end, width});
}

float TextLayout::Width() const {
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
}

} // namespace engine
