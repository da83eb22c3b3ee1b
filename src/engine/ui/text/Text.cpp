/*
 * Keeps a text, its glyphs and its line breaks in step, and paints the result in up to three
 * layers. Setters compute nothing and mark what became stale: `_lettersKnown` for the glyphs,
 * `_arrangedFor` for the breaks. Whatever needs a measure calls `Arrange` first, which redoes the
 * stale part through `LookUpLetters` and `BreakAt`. `LineStart`, `InkBounds` and `PaintLetters`
 * just read that result, so they must run after it.
 */
#include "engine/ui/text/Text.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {
namespace {

/// How far the baseline lies below the middle of a line, in font sizes.
constexpr float BaselineDrop = 0.38f;
/// Shrinking goes in steps of this factor, so that texts of about one size share their glyphs.
constexpr float ShrinkStep = 0.95f;
/// Forgives the rounding in a rectangle that was fitted to the text.
constexpr float FitSlack = 0.01f;

} // namespace

ENGINE_COMPONENT(Text);

void Text::OnCreate() {
    Graphic::OnCreate();
    LookUpLetters();
}

void Text::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    _lettersKnown = false;
}

void Text::SetFont(Asset<Font> font) {
    _font = std::move(font);
    _lettersKnown = false;
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    _arrangedFor.reset();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    _arrangedFor.reset();
}

void Text::SetShrink(bool shrink) {
    _shrink = shrink;
    _arrangedFor.reset();
}

// Layout ignores outline and shadow, so neither setter marks anything stale.
void Text::SetOutline(float width, const Color& color) {
    _outline = width;
    _outlineColor = color;
}

void Text::SetShadow(Vec2 offset, std::optional<Color> color) {
    _shadow = offset;
    _shadowColor = color;
}

void Text::CopyStyle(const Text& other) {
    // `SetFont` marks the letters stale, and the lookup that follows resets the arrangement; that
    // is why size, line height and letter spacing can be assigned directly below. Wrapping,
    // shrinking and the smallest size are not copied.
    SetFont(other._font);
    SetColor(other.GetColor());
    SetOutline(other._outline, other._outlineColor);
    SetShadow(other._shadow, other._shadowColor);
    _fontSize = other._fontSize;
    _align = other._align;
    _lineHeight = other._lineHeight;
    _letterSpacing = other._letterSpacing;
}

Vec2 Text::PreferredSize() {
    Arrange();
    return _preferredSize;
}

float Text::DrawnFontSize() {
    Arrange();
    return _drawnFontSize;
}

Vec2 Text::EndPoint() {
    Arrange();
    // `Break` adds a line even for an empty text, so `back()` has one to read.
    return LineStart(Count(_layout.Lines()) - 1) + Vec2(_layout.Lines().back().width * _drawnFontSize, 0);
}

void Text::LookUpLetters() {
    if (_lettersKnown)
        return;
    if (!_font)
        _font = Resources().Require<Font>(Font::DefaultPath);
    for (const char32_t missing : _layout.SetText(_text, *_font, _letterSpacing))
        LogError("No font has U+{:04X}, in the text of {}", static_cast<unsigned>(missing), GetNode().Path());
    _lettersKnown = true;
    // The lookup has emptied the layout's lines, so `Arrange` must break them again even in an
    // unchanged rectangle.
    _arrangedFor.reset();
}

Vec2 Text::BreakAt(float fontSize) {
    const bool wraps = _wrap && !_fitWidth && fontSize > 0;
    // The layout counts in font sizes: a width of 480 at size 48 is about 10.
    _layout.Break(wraps ? (GetRect().Size().x + FitSlack) / fontSize : std::numeric_limits<float>::max());
    // The first line takes one font size and each further one `_lineHeight`: three lines at 48 and
    // 1.25 are (1 + 2 * 1.25) * 48 = 168 high.
    return Vec2(_layout.Width(), 1 + static_cast<float>(Count(_layout.Lines()) - 1) * _lineHeight) * fontSize;
}

void Text::Arrange() {
    LookUpLetters();
    const Vec2 room = GetRect().Size();
    // An empty `_arrangedFor` equals no size, so a reset forces the work.
    if (std::exchange(_arrangedFor, room) == room)
        return;

    _drawnFontSize = _fontSize;
    _preferredSize = BreakAt(_fontSize);
    const auto overflows = [&](Vec2 block) {
        return (!_fitWidth && block.x > room.x + FitSlack) || (!_fitHeight && block.y > room.y + FitSlack);
    };
    const float least = std::max(_minFontSize, 1.0f);
    // Each try breaks the lines anew, since a smaller size fits more on a line; from 48 the sizes
    // go 45, 42, 39. `least` ends the loop even if the block still overflows. The layout stays
    // broken for the last size tried, while `_preferredSize` keeps the full one.
    for (Vec2 block = _preferredSize; _shrink && _drawnFontSize > least && overflows(block);) {
        _drawnFontSize = std::max(std::floor(_drawnFontSize * ShrinkStep), least);
        block = BreakAt(_drawnFontSize);
    }
}

void Text::FinishLayout() {
    Arrange();
    if (!_fitWidth && !_fitHeight)
        return;
    RectTransform& rect = GetRect();
    rect.SetSize({_fitWidth ? _preferredSize.x : rect.Size().x, _fitHeight ? _preferredSize.y : rect.Size().y});
}

// Each line is aligned by its own width, but all share the block's height. With 168 of text
// centred in a height of 200, three lines at size 48 have their middles 160, 100 and 40 above the
// bottom.
Vec2 Text::LineStart(int line) const {
    const Rect& rect = GetRect().LocalRect();
    const float lineStep = _lineHeight * _drawnFontSize;
    const float height = _drawnFontSize + static_cast<float>(Count(_layout.Lines()) - 1) * lineStep;
    const Vec2 block(_layout.Lines()[line].width * _drawnFontSize, height);
    const Vec2 lowerLeft = rect.min + (rect.Size() - block) * _align.point;
    return {lowerLeft.x, lowerLeft.y + height - _drawnFontSize / 2 - static_cast<float>(line) * lineStep};
}

Rect Text::InkBounds() const {
    const Rect& rect = GetRect().LocalRect();
    const Vec2 block = Vec2(_layout.Width(), static_cast<float>(Count(_layout.Lines())) * _lineHeight) * _drawnFontSize;
    const Vec2 lowerLeft = rect.min + (rect.Size() - block) * _align.point;
    const Vec2 margin = glm::abs(_shadow) + _outline + _drawnFontSize / 2;
    return {lowerLeft - margin, lowerLeft + block + margin};
}

void Text::Paint(CanvasPainter& painter) {
    Arrange();
    if (_layout.Letters().empty() || _drawnFontSize <= 0 || !painter.Sees(InkBounds()))
        return;

    const Color color = DrawnColor();
    // Layers that lie on one another would show through and darken a fading text, so they fade ahead of it.
    const Color under = White.WithAlpha(color.a * color.a);
    const float shrunk = _drawnFontSize / _fontSize;
    // Shadow, outline and fill are painted in this order so that each covers the one before. At an
    // alpha of 0.5 the lower two keep 0.25 of theirs.
    if (_shadow != Vec2(0))
        PaintLetters(painter, _outline * shrunk, _shadow * shrunk, _shadowColor.value_or(_outlineColor) * under);
    if (_outline > 0)
        PaintLetters(painter, _outline * shrunk, Vec2(0), _outlineColor * under);
    PaintLetters(painter, 0, Vec2(0), color);
}

void Text::PaintLetters(CanvasPainter& painter, float outline, Vec2 offset, const Color& color) const {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const float em = _drawnFontSize * pixelsPerUnit;
    painter.SetColor(color);
    for (int lineIndex = 0; lineIndex < Count(_layout.Lines()); ++lineIndex) {
        const TextLayout::Line& line = _layout.Lines()[lineIndex];
        const Vec2 origin = painter.Snap(LineStart(lineIndex) - Vec2(0, BaselineDrop * _drawnFontSize));
        // Letters lie whole pixels from the line's start, so that they are sharp and move as one.
        Vec2 pen = glm::round(offset * pixelsPerUnit) + Vec2(_letterSpacing * em / 2, 0);
        for (int i = line.begin; i < line.end; ++i) {
            const auto& [character, glyph] = _layout.Letters()[i];
            if (character != ' ') {
                const AtlasRegion& region =
                    painter.GetAtlas().GlyphRegion(glyph, em * glyph.scale, outline * pixelsPerUnit);
                // `pen` itself stays unrounded, so rounding errors do not add up along the line.
                const Vec2 at = glm::round(pen);
                painter.Quad(
                    {origin + (at + region.box.min) / pixelsPerUnit, origin + (at + region.box.max) / pixelsPerUnit},
                    region);
            }
            pen.x += glyph.advance * em;
        }
    }
}

} // namespace engine
