#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// UTF-8 text in a rectangle. A character that the font lacks is an error line.
class Text : public Graphic {
public:
    Text() { SetReceivesTouches(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    const Asset<Font>& GetFont() const { return _font; }
    /// Null means the default font.
    void SetFont(Asset<Font> font);
    /// In canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Vec2 Align() const { return _align.point; }
    void SetAlign(Vec2 point) { _align.point = point; }
    /// Whether lines break at the rectangle's width.
    void SetWrap(bool wrap);
    /// Whether the text gets smaller, down to `minFontSize`, rather than overflow its rectangle.
    void SetShrink(bool shrink);

    float OutlineWidth() const { return _outline; }
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutline(float width, const Color& color);
    void SetOutlineColor(const Color& color) { _outlineColor = color; }
    /// A zero offset means no shadow; without a colour it has the outline's.
    void SetShadow(Vec2 offset, std::optional<Color> color = {});
    /// Takes over everything but the text: font, size, alignment, colours, outline and shadow.
    void CopyStyle(const Text& other);

    /// What the text needs at its full font size: unbroken, or at the present width when it wraps.
    Vec2 PreferredSize();
    /// The font size after shrinking.
    float DrawnFontSize();
    /// The middle of the last line's end, in the node's own space.
    Vec2 EndPoint();

    void FinishLayout() override;
    void Paint(CanvasPainter& painter) override;

protected:
    void OnCreate() override;

private:
    void LookUpLetters();
    /// Breaks the lines for a font size, and returns the block's size.
    Vec2 BreakAt(float fontSize);
    void Arrange();
    /// The left end of a line's middle.
    Vec2 LineStart(int line) const;
    /// Around the letters, with their outline and shadow.
    Rect InkBounds() const;
    void PaintLetters(CanvasPainter& painter, float outline, Vec2 offset, const Color& color) const;

    std::string _text;
    Asset<Font> _font;
    float _fontSize = 48;
    Alignment _align;
    bool _wrap = false;
    bool _shrink = false;
    float _minFontSize = 12;
    /// From one line to the next, and extra room between letters, in font sizes.
    float _lineHeight = 1.25f;
    float _letterSpacing = 0;
    float _outline = 0;
    Color _outlineColor = Black;
    Vec2 _shadow;
    std::optional<Color> _shadowColor;
    /// The rectangle follows the text on these axes.
    bool _fitWidth = false;
    bool _fitHeight = false;

    TextLayout _layout;
    bool _lettersKnown = false;
    std::optional<Vec2> _arrangedFor;
    Vec2 _preferredSize;
    float _drawnFontSize = 0;

    ENGINE_FIELDS(Text, Graphic, _text, _font, _fontSize, _align, _wrap, _shrink, _minFontSize, _lineHeight,
                  _letterSpacing, _outline, _outlineColor, _shadow, _shadowColor, _fitWidth, _fitHeight)
};

} // namespace engine
