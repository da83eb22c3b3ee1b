#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Color.h"
#include "engine/ui/UiElement.h"

namespace engine {

class CanvasPainter;

/// Something that a canvas draws in a node's rectangle, and that fingers can hit there.
class Graphic : public UiElement, public Animatable {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// The look of what is disabled or locked: drawn without colour.
    bool IsGray() const { return _gray; }
    void SetGray(bool gray) { _gray = gray; }

    /// An enabled graphic that receives touches does so at any alpha. Images do unless told not to; texts do not.
    bool ReceivesTouches() const { return _receivesTouches; }
    void SetReceivesTouches(bool receives) { _receivesTouches = receives; }
    /// `point` is in the node's own space.
    virtual bool IsHitAt(Vec2 point) const;

    /// A second alpha, apart from the colour's. Setting it ends a cross-fade.
    float FadeAlpha() const;
    void SetFadeAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = false);
    /// Multiplies the colour; a button shows its state with it.
    void SetTint(const Color& tint) { _tint = tint; }
    /// Colour, tint and fade together.
    Color DrawnColor() const;

    /// Adds this graphic's shapes, in the node's own space. The painter applies `DrawnColor`, groups and clipping.
    virtual void Paint(CanvasPainter& painter) = 0;
    /// Whether, at full alpha, nothing shows through any part of its rectangle.
    virtual bool IsOpaque() const { return false; }

    /// "color", and "alpha" unless the node has a canvas group.
    Setter BindProperty(std::string_view name) override;

private:
    struct CrossFade {
        float from = 1;
        float to = 1;
        double start = 0;
        float seconds = 0;
        bool ignoreTimeScale = false;
    };

    Color _color;
    bool _gray = false;
    bool _receivesTouches = true;
    /// Negative insets make a small thing easier to hit.
    Insets _touchInset;
    Color _tint;
    CrossFade _fade;

    ENGINE_FIELDS(Graphic, UiElement, _color, _gray, _receivesTouches, _touchInset)
};

} // namespace engine
