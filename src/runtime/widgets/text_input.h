#pragma once

#include <string>

#include "runtime/scene/rect_transform.h"
#include "runtime/widgets/control.h"

namespace Morwick {

class Label;

/// One line of text that the user edits after tapping it.
class TextInput : public Control, public ITextReceiver {
public:
    /// Fields: `text`, `label` (left-aligned), `placeholder` (an object that is active
    /// while the text is empty), `characterLimit` (0 for none), `OnValueChanged`, `OnSubmit`.
    static void Describe(Type<TextInput>& type);

    TextInput() : Control(1) {}

    /// UTF-8.
    const std::string& Text() const { return _text; }
    /// Raises `OnValueChanged` on a change, as typing does.
    void SetText(const std::string& text);
    bool IsFocused() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnText(const std::string& text) override;
    void OnKey(Platform::InputEvent::KeyCode key) override;

    Event<const std::string&> OnValueChanged;
    /// On the enter key.
    Event<const std::string&> OnSubmit;

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    /// Puts `text` in place of the characters from `from` up to `to`, and the caret behind it.
    void Replace(int from, int to, const std::string& text);
    void MoveCaret(int caret);
    void ShowText();
    void MakeCaretBar();

    std::string _text;
    Handle<Label> _label;
    Handle<SceneObject> _placeholder;
    int _characterLimit = 0;

    int _caret = 0;       ///< In characters.
    int _firstShown = 0;  ///< A long text scrolls to keep the caret in view.
    double _lastEditTime = 0;
    Handle<RectTransform> _caretBar;
};

}  // namespace Morwick
