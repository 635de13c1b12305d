/*
 * Edits one line of UTF-8 text with a caret and shows the stretch of it that fits the label.
 * Typing, deleting and SetText all go through Replace, which changes the text, moves the caret and
 * then raises the event. MoveCaret restarts the blinking and calls ShowText, which picks the
 * visible stretch. The late update places the caret bar from the label's glyphs, so caret and
 * glyph indexes both count decoded characters, offset by _firstShown.
 */
#include "runtime/widgets/text_input.h"

#include <algorithm>
#include <cmath>

#include "runtime/input/input.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"

namespace Morwick {

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

// Counts code points, not bytes: "é" stored in two bytes counts as one.
int LengthOf(const std::string& text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Control>()
        .Field("text", &TextInput::_text)
        .Field("label", &TextInput::_label)
        .Field("placeholder", &TextInput::_placeholder)
        .Field("characterLimit", &TextInput::_characterLimit)
        .Field("OnValueChanged", &TextInput::OnValueChanged)
        .Field("OnSubmit", &TextInput::OnSubmit)
        .Method("SetText", &TextInput::SetText);
}

void TextInput::SetText(const std::string& text) { Replace(0, LengthOf(_text), text); }

bool TextInput::IsFocused() const { return Input::Focus() == &Object() && TakesInput(); }

void TextInput::OnPointerDown(PointerEvent& event) {
    // A tap while input is not taken also drops whatever focus there was.
    if (!TakesInput()) return Input::SetFocus(nullptr);
    Control::OnPointerDown(event);
    const auto point = _label ? Canvases::ScreenToLocal(_label->Object().GetRect(), event.position) : std::nullopt;
    if (!point) return;
    const auto isBefore = [&](const Glyph& glyph) { return (glyph.left + glyph.right) / 2 < point->x; };
    // The caret goes behind the glyphs whose middle lies left of the tap. The label holds only the
    // visible stretch, so with _firstShown 3 and two such glyphs it lands at 5.
    MoveCaret(_firstShown + static_cast<int>(std::ranges::count_if(_label->Glyphs(), isBefore)));
}

void TextInput::OnText(const std::string& text) {
    if (TakesInput()) Replace(_caret, _caret, text);
}

void TextInput::OnKey(Platform::InputEvent::KeyCode key) {
    if (!TakesInput()) return;
    using enum Platform::InputEvent::KeyCode;
    switch (key) {
        case Backspace: return Replace(std::max(_caret - 1, 0), _caret, "");
        // At the end of the text the range reaches one too far; erase cuts it to nothing.
        case Delete: return Replace(_caret, _caret + 1, "");
        case Left: return MoveCaret(_caret - 1);
        case Right: return MoveCaret(_caret + 1);
        case Home: return MoveCaret(0);
        case End: return MoveCaret(LengthOf(_text));
        // Focus goes first, so handlers see the input already left. They get a copy, which stays
        // intact if one of them calls SetText.
        case Enter: Input::SetFocus(nullptr); return OnSubmit.Raise(std::string(_text));
        case Tab:
        case Escape: return Input::SetFocus(nullptr);
        case None: return;
    }
}

void TextInput::OnCreated() {
    Control::OnCreated();
    if (_label) {
        // Without wrapping, the glyphs lie on one line and their edges measure widths; without
        // rich text, typed tags stay visible characters.
        _label->SetWrap(false);
        _label->SetRichText(false);
    }
    MoveCaret(LengthOf(_text));
}

void TextInput::OnLateUpdate() {
    // The bar is made on first focus. From then on this runs without focus too, since it also has
    // to hide the bar.
    if (!_label || (!_caretBar && !IsFocused())) return;
    if (!_caretBar) MakeCaretBar();

    // Lit for the first half of each period since the last caret move, so the caret is visible
    // right after every edit.
    const bool lit = std::fmod(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    _caretBar->Object().SetActive(IsFocused() && lit);
    const auto& glyphs = _label->Glyphs();
    const int before = std::min(_caret - _firstShown, static_cast<int>(glyphs.size()));
    const Rect rect = _label->LocalRect();
    _caretBar->Object().SetLocalPosition({before > 0 ? glyphs[before - 1].right : rect.x, rect.Center().y, 0});
}

void TextInput::Replace(int from, int to, const std::string& text) {
    std::u32string characters = DecodeUtf8(_text).erase(from, to - from);
    std::u32string added = DecodeUtf8(text);
    // Drops control characters such as tabs and line breaks, which keeps pasted text on one line.
    std::erase_if(added, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    // The limit counts what is left after the erasing: with a limit of 10 and 8 characters left, 5
    // pasted ones are cut to 2. A text already over the limit takes none.
    if (_characterLimit > 0)
        added = added.substr(0, std::max(_characterLimit - static_cast<int>(characters.size()), 0));

    const std::string result = EncodeUtf8(characters.insert(from, added));
    const bool changed = std::exchange(_text, result) != result;
    // The caret is settled before the event, so a handler may call SetText; result is local and
    // outlives such a change.
    MoveCaret(from + static_cast<int>(added.size()));
    if (changed) OnValueChanged.Raise(result);
}

void TextInput::MoveCaret(int caret) {
    _caret = std::clamp(caret, 0, LengthOf(_text));
    _lastEditTime = Time::UnscaledNow();
    ShowText();
}

void TextInput::ShowText() {
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;

    // The whole text is set first just to measure its glyphs; the visible part replaces it at the
    // end.
    _label->SetText(_text);
    const auto& glyphs = _label->Glyphs();
    const int length = static_cast<int>(glyphs.size());
    const float width = _label->LocalRect().width;
    // An empty stretch fits any width, which ends the loops below even when a single glyph is
    // wider than the label.
    const auto fits = [&](int from, int to) { return to <= from || glyphs[to - 1].right - glyphs[from].left <= width; };

    const int caret = std::min(_caret, length);
    // The start moves back to a caret left of it, then forward until the caret fits, then back
    // while the tail still fits, so deleting leaves no needless gap. With ten glyphs of 10 in a
    // width of 40, a caret at 10 shows 6 to 10; moved to 2, it shows 2 to 6.
    _firstShown = std::min(_firstShown, caret);
    while (!fits(_firstShown, caret)) ++_firstShown;
    while (_firstShown > 0 && fits(_firstShown - 1, length)) --_firstShown;
    int end = length;
    while (!fits(_firstShown, end)) --end;
    _label->SetText(EncodeUtf8(DecodeUtf8(_text).substr(_firstShown, end - _firstShown)));
}

void TextInput::MakeCaretBar() {
    SceneObject& bar = SceneObject::Create("Caret", &_label->Object());
    _caretBar = bar.Add<RectTransform>();
    _caretBar->SetSize({CaretWidth, _label->FontSize() * 1.1F});
    auto& image = bar.Add<Image>();
    image.SetColor(_label->GetColor());
    // Keeps the bar from catching taps meant for the text.
    image.SetRayTarget(false);
}

}  // namespace Morwick
