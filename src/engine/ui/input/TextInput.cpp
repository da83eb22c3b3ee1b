/*
 * Edits a line of text from key events while it has focus. A click gives focus; a press elsewhere,
 * Escape, Return or disabling takes it away. Typing and Backspace both go through `SetText`, which
 * updates the label and placeholder and signals the change. The caret is refreshed every focused
 * frame.
 */
#include "engine/ui/input/TextInput.h"

#include "engine/assets/Registration.h"
#include "engine/core/Strings.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkSeconds = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace

ENGINE_COMPONENT(TextInput);

void TextInput::OnCreate() {
    Control::OnCreate();
    ShowText();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    SetFocus(false);
}

void TextInput::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    ShowText();
    _changed.Emit(_text);
}

void TextInput::SetFocus(bool focused) {
    // A request for focus is refused unless the input can be used, so asking again each frame also
    // drops focus once it cannot.
    _focused = focused && IsActiveAndEnabled() && IsInteractable();
    ShowCaret();
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) {
    SetFocus(true);
}

void TextInput::OnUpdate() {
    if (!_focused)
        return;
    SetFocus(!WasPressedElsewhere());
    for (const InputEvent& event : GetInput().KeyEvents()) {
        // Focus is checked for each event, as Escape or Return may end it partway through the
        // frame's keys.
        if (_focused && event.kind == InputEvent::Kind::Text)
            Type(event.text);
        else if (_focused)
            PressKey(event.text);
    }
    ShowCaret();
}

bool TextInput::WasPressedElsewhere() const {
    return std::ranges::any_of(GetInput().Fingers(), [this](const Finger& finger) {
        return finger.pressed && !GetRect().ContainsScreenPoint(finger.position);
    });
}

void TextInput::Type(std::string_view typed) {
    const Font* font = _label ? _label->GetFont().get() : nullptr;
    std::string text = _text;
    // The limit counts characters, not bytes, and is checked before each one, so a long entry is
    // cut off where the room ends.
    while (!typed.empty() && std::ranges::count_if(text, BeginsCharacter) < _maxLength) {
        const char32_t character = TakeCodePoint(typed);
        std::string encoded;
        AppendCodePoint(encoded, character);
        const bool allowed = _allowed.empty() || _allowed.find(encoded) != std::string::npos;
        // Drops control characters and those the label's font lacks; without a font that last test
        // is skipped.
        if (allowed && character >= ' ' && (!font || font->Find(character)))
            text += encoded;
    }
    SetText(text);
}

void TextInput::PressKey(std::string_view key) {
    if (key == "Backspace") {
        const auto last = std::find_if(_text.rbegin(), _text.rend(), BeginsCharacter);
        // `base()` points one past the byte found, hence the step back. For "aé", with bytes 61 C3
        // A9, the search stops at C3 and "a" remains.
        SetText(last == _text.rend() ? std::string() : std::string(_text.begin(), last.base() - 1));
    } else if (key == "Escape") {
        SetFocus(false);
    } else if (key == "Return") {
        // Focus goes first, so a listener to the submission can set it again.
        SetFocus(false);
        _submitted.Emit(_text);
    }
}

void TextInput::ShowText() {
    if (_label)
        _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

void TextInput::ShowCaret() {
    // The caret is created on first focus and then kept; losing focus only makes it transparent.
    if (_focused && _label && !_caret) {
        _caret = &CreateNode("Caret", &_label->GetNode()).Add<Image>();
        _caret->SetReceivesTouches(false);
        _caret->GetRect().SetAnchor(Vec2(0.5f));
    }
    if (!_caret || !_label)
        return;
    // Lit in the first half of each period: at 7.3 seconds it shows, at 7.8 it does not.
    const bool lit = _focused && std::fmod(Time().unscaledNow, BlinkSeconds) < BlinkSeconds / 2;
    _caret->SetColor(lit ? _label->GetColor() : Transparent);
    _caret->GetRect().SetSize({CaretWidth, _label->DrawnFontSize()});
    _caret->GetNode().SetLocalPosition(Vec3(_label->EndPoint() + Vec2(CaretWidth, 0), 0));
}

} // namespace engine
