#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/events/handlers.h"
#include "engine/ui/text.h"

namespace engine {

// Text that the player types. A tap starts the editing; Escape, a press elsewhere, or Enter in a single line ends it.
// It needs a graphic on or below its object to catch the pointer. It takes neither presses nor drags, so those reach
// the handlers on and above its object.
class InputField : public Component, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class ContentType { Standard, Integer };

    Ref<Text> textComponent;
    // Enabled while there is no text.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    bool multiLine = false;
    // In characters as the player sees them; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text; }
    // What could not be typed is left out, as are a letter's marks past its 30th. The event is raised only for a
    // change.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // A byte offset into the text.
    std::size_t CaretPosition() const { return caret; }

    // For the host's input method: where on the screen the field being edited is, if there is one.
    static std::optional<Rect> FocusedScreenRect();

    void OnPointerClick(const PointerEvent& event) override;
    void OnKeyboardEvent(const InputEvent& event) override;
    void OnFocusLost() override;

protected:
    // An override must call these.
    void OnEnable() override { Show(); }
    void OnDisable() override { DeactivateInputField(); }
    void LateUpdate() override;

private:
    // What can be typed of that at the caret.
    std::string Admitted(std::string_view typed, bool lineBreaks) const;
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    void OnKey(Key key);
    // The offset nearest to a point that far from the caret.
    std::size_t OffsetFromCaret(float across, float lines) const;
    void Show();

    std::string text, composition;
    std::size_t caret = 0;
    Ref<Graphic> caretGraphic;
    double blinkStart = 0;
};

}  // namespace engine
