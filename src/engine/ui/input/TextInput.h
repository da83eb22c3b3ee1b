#pragma once

#include "engine/ui/input/Control.h"

namespace engine {

class Image;
class Text;

/// One line that the player types. A click gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class TextInput : public Control, public ClickHandler {
public:
    const std::string& GetText() const { return _text; }
    /// Raises `Changed` if the text is another.
    void SetText(std::string_view text);
    bool HasFocus() const { return _focused; }
    void SetFocus(bool focused);

    Signal<const std::string&>& Changed() { return _changed; }
    /// On Return.
    Signal<const std::string&>& Submitted() { return _submitted; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    bool WasPressedElsewhere() const;
    void Type(std::string_view typed);
    void PressKey(std::string_view key);
    void ShowText();
    void ShowCaret();

    std::string _text;
    Handle<Text> _label;
    /// Shown while there is no text.
    Handle<Node> _placeholder;
    /// In characters.
    int _maxLength = 256;
    /// The only characters that may be typed; empty for all that the font has.
    std::string _allowed;

    bool _focused = false;
    Handle<Image> _caret;
    Signal<const std::string&> _changed;
    Signal<const std::string&> _submitted;

    ENGINE_FIELDS(TextInput, Control, _text, _label, _placeholder, _maxLength, _allowed)
};

} // namespace engine
