#pragma once

// Bytes from outside played as what a player does to a bubble's field: typed, pasted, composed and set text, keys
// and taps, and the text stored in the canvas and read back. The text harness plays its inputs with it, and the tests
// replay those that it kept. Header-only, so that both build it from the same lines.
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf8.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/stored_document.h"
#include "engine/base/format.h"
#include "engine/base/serializer.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "studio/save/studio_save.h"
#include "studio/save/studio_save_data.h"

namespace fuzz {
namespace text_play {

// Of a field, as the studio's bubble has it.
constexpr int kCharacterLimit = 100;
constexpr int kMostMarks = 30;
constexpr float kFontSize = 40;
// Splits the steps of an input; no UTF-8 text holds it.
constexpr char kStepEnd = '\xff';
constexpr engine::Key kKeys[] = {engine::Key::Backspace, engine::Key::Delete, engine::Key::Left,
                                 engine::Key::Right,     engine::Key::Up,     engine::Key::Down,
                                 engine::Key::Home,      engine::Key::End,    engine::Key::Enter};

struct Field {
    explicit Field(bool multiLine, bool limited) {
        engine::GameObject& area = root->Object().AddChild("field");
        area.GetTransform().Place(engine::anchor::kBottomLeft, {100, 100}, {600, 400});
        area.AddComponent<engine::Image>();
        input = area.AddComponent<engine::InputField>();
        engine::GameObject& shown = area.AddChild("text");
        shown.GetTransform().Place(engine::anchor::kBottomLeft, {}, {600, 400});
        input->textComponent = shown.AddComponent<engine::Text>("", kFontSize);
        input->textComponent->SetLineSpacing(0.85F);
        input->placeholder = area.AddChild("prompt").AddComponent<engine::Text>("Write here", kFontSize);
        input->multiLine = multiLine;
        input->characterLimit = limited ? kCharacterLimit : 0;
        input->ActivateInputField();
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    ~Field() { engine::DestroyImmediate(root->Object()); }

    engine::Ref<engine::Canvas> root = engine::Canvas::Create("text play");
    engine::Ref<engine::InputField> input;
};

// Where the caret may stop: the boundaries of user-perceived characters.
inline bool IsBoundary(std::string_view text, std::size_t offset) {
    return offset == 0 || offset == text.size() ||
           (offset < text.size() && engine::NextCharacter(text, engine::PreviousCharacter(text, offset)) == offset);
}

inline int Characters(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = engine::NextCharacter(text, offset)) ++count;
    return count;
}

// What a field may hold: valid UTF-8, no control characters but the line breaks of a field of several lines, and no
// letter with more than kMostMarks marks, of a combining class or none.
inline std::string Unheld(std::string_view text, bool multiLine) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* decomposition = unorm2_getNFKDInstance(&status);
    int marks = 0;
    UChar32 previous = -1;
    for (std::size_t next = 0; next < text.size();) {
        UChar32 code = 0;
        U8_NEXT(bytes, next, text.size(), code);
        if (code < 0) return "malformed UTF-8";
        if (code < ' ' && !(code == '\n' && multiLine)) return engine::Format("control character {}", code);
        const auto extends = u_getIntPropertyValue(code, UCHAR_GRAPHEME_CLUSTER_BREAK);
        const bool afterInitial =
            previous >= 0 && u_getIntPropertyValue(previous, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_L;
        const bool mark = extends == U_GCB_EXTEND || extends == U_GCB_SPACING_MARK || extends == U_GCB_ZWJ ||
                          extends == U_GCB_V || extends == U_GCB_T || extends == U_GCB_PREPEND ||
                          (afterInitial && (extends == U_GCB_L || extends == U_GCB_LV || extends == U_GCB_LVT)) ||
                          (previous == 0x200D && u_hasBinaryProperty(code, UCHAR_EXTENDED_PICTOGRAPHIC)) ||
                          !unorm2_hasBoundaryBefore(decomposition, code);
        previous = code;
        marks = mark ? marks + 1 : 0;
        if (marks > kMostMarks) return "a letter with more marks than it keeps";
    }
    return {};
}

// Stores the text as a bubble's in the canvas document, as the studio saves it, and reads it back as it loads.
inline std::string StoredAndRead(const std::string& text) {
    GameStudio::StudioSaveData canvas;
    canvas.speechBubbleDataList.emplace_back().bubbleText = text;
    engine::ProgressStore().SetString(GameStudio::StudioSave::kKey, engine::Serialize(canvas));
    const engine::Json stored = LoadStoredDocument(GameStudio::StudioSave::kKey, "studioObjectDataList");
    GameStudio::StudioSaveData read;
    engine::FromJson(stored, read);
    return read.speechBubbleDataList.size() == 1 ? read.speechBubbleDataList[0].bubbleText : "(no bubble)";
}

}  // namespace text_play

// The first byte chooses a field of one line or several and whether it has the bubble's limit; then each step,
// ended by 0xff, starts with a byte that says what it does with the rest. Returns what went wrong, or nothing.
inline std::vector<std::string> PlayText(std::string_view bytes) {
    using namespace text_play;
    std::vector<std::string> faults;
    if (bytes.empty()) return faults;
    const bool multiLine = (bytes[0] & 1) != 0, limited = (bytes[0] & 2) == 0;
    Field field(multiLine, limited);
    engine::InputField& input = *field.input;
    const engine::Rect box = input.textComponent->GetTransform().WorldBounds();

    bytes.remove_prefix(1);
    for (int step = 0; !bytes.empty() && faults.empty(); ++step) {
        const std::string_view chunk = bytes.substr(0, bytes.find(kStepEnd));
        bytes.remove_prefix(std::min(bytes.size(), chunk.size() + 1));
        if (chunk.empty()) continue;
        const std::string rest(chunk.substr(1));
        if (!input.IsFocused()) input.ActivateInputField();
        switch (static_cast<std::uint8_t>(chunk[0]) % 7) {
            case 0: input.OnKeyboardEvent(engine::input::Typed{rest}); break;
            case 1: input.OnKeyboardEvent(engine::input::Composing{rest}); break;
            case 2:
                for (const char key : rest) {
                    const engine::Key pressed = kKeys[static_cast<std::uint8_t>(key) % std::size(kKeys)];
                    input.OnKeyboardEvent(engine::input::KeyChange{pressed, true});
                    input.OnKeyboardEvent(engine::input::KeyChange{pressed, false});
                }
                break;
            case 3: input.SetText(rest); break;
            case 4: {
                const auto at = [&rest](std::size_t i) {
                    return i < rest.size() ? static_cast<float>(static_cast<std::uint8_t>(rest[i])) / 255 : 0.5F;
                };
                for (int tap = 0; tap < 2; ++tap)
                    input.OnPointerClick({.position = box.Min() + box.Size() * engine::Vector2(at(0), at(1))});
                break;
            }
            case 5: {
                // A paste of the rest, over and over.
                const int times = rest.empty() ? 0 : static_cast<std::uint8_t>(rest[0]) % 64 + 1;
                std::string pasted;
                for (int i = 0; i < times; ++i) pasted += rest.substr(1);
                input.OnKeyboardEvent(engine::input::Typed{pasted});
                break;
            }
            default: input.DeactivateInputField(); break;
        }

        const std::string& text = input.GetText();
        const auto fault = [&](std::string what) {
            faults.push_back(engine::Format("step {}: {}; the text is {}, the caret at {}", step, what,
                                            engine::Json(text).Dump(), input.CaretPosition()));
        };
        if (const std::string unheld = Unheld(text, multiLine); !unheld.empty()) fault(unheld);
        if (limited && Characters(text) > kCharacterLimit) fault("more characters than the limit");
        if (!IsBoundary(text, input.CaretPosition())) fault("the caret is inside a character");
        const engine::Rect caret = input.textComponent->Layout().CaretAt(
            input.CaretPosition(), input.textComponent->GetTransform().LocalRect());
        if (!std::isfinite(caret.x) || !std::isfinite(caret.y) || !std::isfinite(caret.height))
            fault("the caret is nowhere");
    }
    if (!faults.empty()) return faults;

    // What was typed comes back as it was stored, and a bubble restored with it holds it unchanged.
    const std::string typed = input.GetText(), read = StoredAndRead(typed);
    if (read != typed) faults.push_back("stored " + engine::Json(typed).Dump() + ", read " + engine::Json(read).Dump());
    Field restored(multiLine, limited);
    restored.input->SetTextWithoutNotify(read);
    if (restored.input->GetText() != read)
        faults.push_back("restored " + engine::Json(read).Dump() + " as " +
                         engine::Json(restored.input->GetText()).Dump());
    return faults;
}

}  // namespace fuzz
