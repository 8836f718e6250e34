#include "engine/ui/controls/input_field.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf8.h>

#include <utility>

#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidthInEms = 0.07F;
constexpr float kFarAcross = 1e6F;
// The most marks that a letter keeps, as in Unicode's stream-safe text: no writing needs more, and a pasted flood of
// them would take seconds to lay out at every key, and again at every start once it is saved.
constexpr int kMostMarks = 30;

// Drops malformed bytes and control characters. A tab becomes a blank, as does a line break of any kind in a single
// line; in several, a break that is a control character becomes LF, and CR LF one LF.
std::string Printable(std::string_view typed, bool multiLine) {
    std::string kept;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(typed.data());
    for (std::size_t next = 0; next < typed.size();) {
        const std::size_t start = next;
        UChar32 code = 0;
        U8_NEXT(bytes, next, typed.size(), code);
        const bool breaks = code == '\n' || code == '\r' || code == '\v' || code == '\f' || code == 0x85;
        if (code == '\r' && next < typed.size() && typed[next] == '\n') ++next;
        if (code == '\t' || (!multiLine && (breaks || code == 0x2028 || code == 0x2029))) {
            kept += ' ';
        } else if (breaks) {
            kept += '\n';
        } else if (code >= ' ' && (code < 0x7f || code > 0x9f)) {
            kept += typed.substr(start, next - start);
        }
    }
    return kept;
}

// A mark joins the letter before it: it has a combining class, or its decomposition starts with one that has, or it
// extends a user-perceived character without one, as Thai vowels, enclosing marks, variation selectors, spacing vowel
// signs, joiners and the vowels and finals of a Hangul syllable do, each of which a flood repeats as cheaply; so do an
// initial consonant after another, which joins its syllable, and a picture after a joiner, which joins the one before.
// A sign that joins the letter after it, as an Arabic
// number sign does, is counted with the one before it: it bounds that flood as well. `previous` is the character
// before, or negative for none.
bool IsMark(UChar32 previous, UChar32 code) {
    switch (u_getIntPropertyValue(code, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_EXTEND:
        case U_GCB_SPACING_MARK:
        case U_GCB_ZWJ:
        case U_GCB_V:
        case U_GCB_T:
        case U_GCB_PREPEND: return true;
        case U_GCB_L:
        case U_GCB_LV:
        case U_GCB_LVT:
            if (previous >= 0 && u_getIntPropertyValue(previous, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_L) return true;
            break;
        default: break;
    }
    if (previous == 0x200D && u_hasBinaryProperty(code, UCHAR_EXTENDED_PICTOGRAPHIC)) return true;
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* decomposition = unorm2_getNFKDInstance(&status);
    return U_SUCCESS(status) && unorm2_hasBoundaryBefore(decomposition, code) == 0;
}

// The last character of a valid UTF-8 text, or negative for none.
UChar32 LastOf(std::string_view text) {
    UChar32 code = -1;
    auto offset = static_cast<std::int32_t>(text.size());
    if (offset > 0) U8_PREV(reinterpret_cast<const std::uint8_t*>(text.data()), 0, offset, code);
    return code;
}

// The marks that end a valid UTF-8 text, and those that start one after `previous`.
int MarksAtEnd(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    int count = 0;
    for (auto offset = static_cast<std::int32_t>(text.size()); offset > 0; ++count) {
        UChar32 code = 0;
        U8_PREV(bytes, 0, offset, code);
        if (!IsMark(LastOf(text.substr(0, static_cast<std::size_t>(offset))), code)) break;
    }
    return count;
}

int MarksAtStart(std::string_view text, UChar32 previous) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        UChar32 code = 0;
        U8_NEXT(bytes, offset, text.size(), code);
        if (!IsMark(std::exchange(previous, code), code)) break;
    }
    return count;
}

// Leaves out each mark of a valid UTF-8 text past a letter's kMostMarks, counted with the marks that the text meets
// where it goes: `before` on the letter it joins, which ends in `previous`, and `after` on what follows. Only those
// marks change.
std::string WithoutFlood(std::string_view added, UChar32 previous, int before, int after) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(added.data());
    std::size_t lastRun = 0;  // where the marks that meet those after it start
    UChar32 last = previous;
    for (std::size_t next = 0; next < added.size();) {
        UChar32 code = 0;
        U8_NEXT(bytes, next, added.size(), code);
        if (!IsMark(std::exchange(last, code), code)) lastRun = next;
    }
    std::string kept;
    int marks = before;
    for (std::size_t next = 0; next < added.size();) {
        const std::size_t start = next;
        UChar32 code = 0;
        U8_NEXT(bytes, next, added.size(), code);
        if (!IsMark(previous, code)) {
            marks = 0;
        } else if (marks++ >= kMostMarks - (start >= lastRun ? after : 0)) {
            continue;
        }
        previous = code;
        kept += added.substr(start, next - start);
    }
    return kept;
}

std::string IntegerPart(std::string_view typed, bool signAllowed) {
    std::string kept;
    for (const char c : typed) {
        if ((c >= '0' && c <= '9') || (c == '-' && signAllowed && kept.empty())) kept += c;
    }
    return kept;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(CharacterEnds(text).size());
}

// Where the text's first `count` characters end.
std::size_t EndOfCharacters(std::string_view text, int count) {
    const std::vector<std::size_t> ends = CharacterEnds(text);
    return count <= 0 || ends.empty() ? 0 : ends[std::min<std::size_t>(count, ends.size()) - 1];
}

// Where the caret may stop at an offset: there, or before or after the character that the offset lies inside.
std::size_t Boundary(std::string_view text, std::size_t offset, bool forward) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    const std::size_t before = PreviousCharacter(text, offset), after = NextCharacter(text, before);
    if (after == offset) return offset;
    return forward ? after : before;
}

// The layout gives the offsets of its glyphs, and a sign drawn apart from its letter, such as one that stands before
// it, has a glyph inside the character: the caret stops before that character.
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
    return Boundary(text, offset, false);
}

}  // namespace

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    if (text != before) onValueChanged.Raise(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    if (value != text) {
        const std::string wanted(value);
        text.clear();
        composition.clear();
        caret = 0;
        Insert(wanted);
    }
    Show();
}

bool InputField::IsFocused() const {
    return EventSystem::Focus() == this;
}

void InputField::ActivateInputField() {
    if (IsFocused() || !interactable || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(Object())) return;
    EventSystem::SetFocus(this);
    caret = text.size();
    Show();
}

void InputField::DeactivateInputField() {
    if (IsFocused()) EventSystem::SetFocus(nullptr);
}

std::optional<Rect> InputField::FocusedScreenRect() {
    const auto* field = dynamic_cast<InputField*>(EventSystem::Focus());
    return field ? std::optional(field->GetTransform().WorldBounds()) : std::nullopt;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (event.moved) return;
    if (!IsFocused()) return ActivateInputField();
    if (!textComponent || !composition.empty()) return;
    const Transform& box = textComponent->GetTransform();
    if (const auto point = ScreenToLocal(box, event.position))
        caret = CharacterAt(text, textComponent->Layout().OffsetAt(*point, box.LocalRect()));
    Show();
}

void InputField::OnKeyboardEvent(const InputEvent& event) {
    const std::string before = text;
    if (const auto* typed = std::get_if<input::Typed>(&event)) {
        composition.clear();
        Insert(typed->text);
    } else if (const auto* composing = std::get_if<input::Composing>(&event)) {
        composition = Admitted(composing->text, false);
    } else if (const auto* change = std::get_if<input::KeyChange>(&event); change && change->down) {
        // While the input method composes, the keys are its own.
        if (!composition.empty()) return;
        if (change->key == Key::Escape || (change->key == Key::Enter && !multiLine)) return DeactivateInputField();
        OnKey(change->key);
    } else {
        return;
    }
    Show();
    if (text != before) onValueChanged.Raise(std::string(text));
}

void InputField::OnFocusLost() {
    // What was being composed is on the screen already, so the player expects to keep it.
    const std::string before = text;
    Insert(std::exchange(composition, {}));
    Show();
    if (text != before) onValueChanged.Raise(std::string(text));
    onEndEdit.Raise(std::string(text));
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Enter: Insert("\n"); break;
        case Key::Backspace: Erase(PreviousCharacter(text, caret), caret); break;
        case Key::Delete: Erase(caret, NextCharacter(text, caret)); break;
        case Key::Left: caret = PreviousCharacter(text, caret); break;
        case Key::Right: caret = NextCharacter(text, caret); break;
        case Key::Up: caret = OffsetFromCaret(0, 1); break;
        case Key::Down: caret = OffsetFromCaret(0, -1); break;
        case Key::Home: caret = OffsetFromCaret(-kFarAcross * ReadingDirection(), 0); break;
        case Key::End: caret = OffsetFromCaret(kFarAcross * ReadingDirection(), 0); break;
        default: break;
    }
}

std::string InputField::Admitted(std::string_view typed, bool lineBreaks) const {
    const std::string_view before = std::string_view(text).substr(0, caret),
                           after = std::string_view(text).substr(caret);
    const std::string added = Printable(typed, lineBreaks);
    const UChar32 last = added.empty() ? LastOf(before) : LastOf(added);
    return WithoutFlood(added, LastOf(before), MarksAtEnd(before), MarksAtStart(after, last));
}

void InputField::Insert(std::string_view typed) {
    std::string added = Admitted(typed, multiLine);
    if (contentType == ContentType::Integer) {
        if (caret == 0 && text.starts_with('-')) return;
        added = IntegerPart(added, caret == 0);
    }
    if (characterLimit > 0) {
        // Counted with what stands before it, because a mark joins the letter it follows.
        const int room = characterLimit - CountCharacters(std::string_view(text).substr(caret));
        added.resize(std::max(EndOfCharacters(text.substr(0, caret) + added, room), caret) - caret);
    }
    text.insert(caret, added);
    // It may have joined what follows it into one character.
    caret = Boundary(text, caret + added.size(), true);
}

// The marks after what goes may join the letter before it, which keeps no more than its most; the caret goes after
// that letter, as after one that typing joined.
void InputField::Erase(std::size_t from, std::size_t to) {
    const std::string_view after = std::string_view(text).substr(to);
    std::size_t marks = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(after.data());
    const std::string_view before = std::string_view(text).substr(0, from);
    for (int count = MarksAtStart(after, LastOf(before)); count > 0; --count) U8_FWD_1(bytes, marks, after.size());
    text.replace(from, to - from + marks, WithoutFlood(after.substr(0, marks), LastOf(before), MarksAtEnd(before), 0));
    caret = Boundary(text, from, true);
}

float InputField::ReadingDirection() const {
    return textComponent && textComponent->Layout().RightToLeftAt(caret) ? -1 : 1;
}

std::size_t InputField::OffsetFromCaret(float across, float lines) const {
    if (!textComponent) return caret;
    const Rect box = textComponent->GetTransform().LocalRect();
    const TextLayout& layout = textComponent->Layout();
    const Rect at = layout.CaretAt(caret, box);
    return CharacterAt(text, layout.OffsetAt(at.Center() + Vector2(across, lines * at.height), box));
}

void InputField::Show() {
    blinkStart = Time::UnscaledTime();
    if (textComponent) textComponent->SetText(std::string(text).insert(caret, composition));
    if (placeholder) placeholder->SetEnabled(text.empty() && composition.empty());
    if (caretGraphic && !IsFocused()) caretGraphic->SetAlpha(0);
}

void InputField::LateUpdate() {
    if (!textComponent || !IsFocused()) return;
    if (!caretGraphic) {
        caretGraphic = textComponent->Object().AddChild("Caret").AddComponent<Image>();
        caretGraphic->raycastTarget = false;
    }
    const Rect at =
        textComponent->Layout().CaretAt(caret + composition.size(), textComponent->GetTransform().LocalRect());
    caretGraphic->GetTransform().SetSize({kCaretWidthInEms * textComponent->RenderedFontSize(), at.height});
    caretGraphic->GetTransform().SetLocalPosition({at.Center(), 0});
    const bool lit = std::fmod(Time::UnscaledTime() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    caretGraphic->SetColor(textComponent->GetColor().WithAlpha(lit ? 1 : 0));
}

}  // namespace engine
