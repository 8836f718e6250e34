#include "studio/objects/speech_bubble.h"

#include "engine/platform/application.h"
#include "studio/objects/show_sprite.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;

namespace {

// The font size in the picture below which letters no longer read well on a phone.
constexpr float kReadable = 32;
// How closely the searches find the bubble's least size and the letters' largest, as a share of them.
constexpr float kPrecision = 0.001F;
// A text wraps to the width that it is given, so it can overrun it by no more than the rounding.
constexpr float kSlack = 0.1F;

// Steps from a value at which the text does not fit by `step`, at most 16 times, until it `holds`: the value that holds
// and the one before it.
template <class Holds>
std::optional<std::pair<float, float>> Bracket(float fails, float step, Holds holds) {
    for (int steps = 0; steps < 16; ++steps, fails *= step)
        if (holds(fails * step)) return std::pair(fails * step, fails);
    return std::nullopt;
}

// Narrows the span between a value at which the text `holds` and one at which it does not, to a share of them, and
// gives the end that holds.
template <class Holds>
float Boundary(float fits, float fails, Holds holds) {
    while (std::abs(fits - fails) > kPrecision * std::max(std::abs(fits), std::abs(fails))) {
        const float middle = (fits + fails) / 2;
        (holds(middle) ? fits : fails) = middle;
    }
    return fits;
}

void SetSignOfScaleX(Transform& transform, float sign) {
    Vector3 scale = transform.LocalScale();
    scale.x = std::copysign(scale.x, sign);
    transform.SetLocalScale(scale);
}
}  // namespace

void SpeechBubble::Awake() {
    firstBubbleColor = bubbleImage->GetColor();
    firstTextColor = showText->GetColor();
    fontSize = showText->FontSize();
}

void SpeechBubble::SetIndex(int value) {
    index = value;
    const SpritePtr sprite = StudioSpriteContainer::Instance()->GetSprite(StudioObjectType::SPEECH_BUBBLE, index);
    ShowSprite(*bubbleImage, sprite);
    bubbleImage->SetType(Image::Type::Simple);
    showText->GetTransform().SetLocalPosition({0, 5, 0});
    inputField->GetTransform().SetLocalPosition({});
    if (!sprite) return;
    bubbleImage->GetTransform().SetPivot(sprite->Pivot() / sprite->Size());
    Enlarge(1);
}

void SpeechBubble::InitInputField() {
    inputField->SetTextWithoutNotify("");
    SetSignOfScaleX(inputField->GetTransform(), 1);
    TextFlip();
    SetColors(firstBubbleColor, firstTextColor);
    SetRectToText();
}

// The bubble and its letters follow from its text and its scale alone, so that a restart shows what was left.
void SpeechBubble::SetRectToText() {
    showText->SetText(inputField->GetText());
    if (!bubbleImage->GetSprite()) return;
    showText->SetFontSize(fontSize);
    const std::optional<float> least = LeastFactor();
    float factor = least.value_or(1);
    if (const float widest = WidestFactor(); !least || *least > widest) {
        // Past that width, or where even a bubble as large as the picture is too small, the letters get smaller
        // instead, no smaller than they read well unless even that leaves the text too long.
        const float scale = InPicture(showText->GetTransform()).y;
        const float readable = std::isnormal(scale) ? std::min(fontSize, kReadable / scale) : fontSize;
        const auto holds = [&](float size) {
            showText->SetFontSize(size);
            return HoldsTextAt(widest);
        };
        if (const auto span = holds(readable) ? std::pair(readable, fontSize) : Bracket(readable, 0.5F, holds)) {
            factor = widest;
            showText->SetFontSize(Boundary(span->first, span->second, holds));
        } else {
            // Only what letters too small to see cannot hold makes the bubble grow on, so that no text is ever drawn
            // outside its bubble.
            factor = LeastFactor().value_or(1);
        }
    }
    Enlarge(factor);
}

bool SpeechBubble::HoldsTextAt(float factor) {
    const Vector2 room = TextRoom(factor);
    showText->GetTransform().SetSize(room);
    const Vector2 used = showText->RenderedSize();
    return used.x <= room.x + kSlack && used.y <= room.y + kSlack;
}

// The text wraps at the bubble's inner width, so a wider bubble holds fewer lines: the fewer the lines, the less
// height they need, while the room for them grows. Once the text fits, it fits at every larger factor.
std::optional<float> SpeechBubble::LeastFactor() {
    const auto holds = [this](float factor) { return HoldsTextAt(factor); };
    if (holds(1)) return 1;
    if (const auto span = Bracket(1, 2, holds)) return Boundary(span->first, span->second, holds);
    return std::nullopt;
}

float SpeechBubble::WidestFactor() const {
    const float native = bubbleImage->GetSprite()->Size().x * InPicture(bubbleImage->GetTransform()).x;
    const float widest = Screen::Size().x / native;
    return std::isfinite(widest) ? std::max(1.0F, widest) : 1.0F;
}

Vector2 SpeechBubble::InPicture(const Transform& part) const {
    return glm::abs(Vector2(GetTransform().LocalScale()) * Vector2(part.LocalScale()));
}

Vector2 SpeechBubble::TextRoom(float factor) const {
    return glm::min(InnerSize() * factor, Screen::Size() / InPicture(showText->GetTransform()));
}

Vector2 SpeechBubble::InnerSize() const {
    const Sprite& sprite = *bubbleImage->GetSprite();
    return Rect::FromCorners({}, sprite.Size()).Inset(sprite.Border()).Size();
}

void SpeechBubble::Enlarge(float factor) {
    Transform& picture = bubbleImage->GetTransform();
    picture.SetSize(bubbleImage->GetSprite()->Size() * factor);
    showText->GetTransform().SetSize(TextRoom(factor));
    // The selection outline is centred on the origin, so the touch area reaches as far above it as the tail does below.
    const Rect drawn = picture.LocalRect();
    const Vector2 reach(std::max(-drawn.x, drawn.Max().x), std::max(-drawn.y, drawn.Max().y));
    raycastedRectTransform->SetSize(2.0F * reach * Vector2(picture.LocalScale()));
}

void SpeechBubble::Flip() {
    StudioObject::Flip();
    TextFlip();
}

void SpeechBubble::TextFlip() {
    SetSignOfScaleX(showText->GetTransform(), GetTransform().LocalScale().x);
}

Color SpeechBubble::SetImageColor(Color color) {
    bubbleImage->SetColor(color);
    return bubbleImage->GetColor();
}

Color SpeechBubble::SetTextColor(Color color) {
    inputField->placeholder->SetColor(color);
    return inputField->placeholder->GetColor();
}

void SpeechBubble::SetColors(Color bubble, Color text) {
    showText->SetColor(SetTextColor(text));
    SetImageColor(bubble);
}

void SpeechBubble::SetData(const StudioObjectData& data) {
    StudioObject::SetData(data);
    SetIndex(data.index);
    TextFlip();
    const auto* record = dynamic_cast<const SpeechBubbleData*>(&data);
    if (!record) return;
    inputField->SetTextWithoutNotify(record->bubbleText);
    showText->SetText(inputField->GetText());
    SetImageColor(record->speechBubbleImageColor);
    SetTextColor(record->bubbleEnterTextColor);
    showText->SetColor(record->bubbleTextColor);
    StartCoroutine(FitNextFrame());
}

Routine SpeechBubble::FitNextFrame() {
    co_yield NextFrame{};
    SetRectToText();
}

std::optional<SpeechBubbleData> SpeechBubble::ToRecord() const {
    SpeechBubbleData record(GetDataOf(StudioObjectType::SPEECH_BUBBLE, index));
    record.speechBubbleImageColor = bubbleImage->GetColor();
    record.bubbleEnterTextColor = inputField->placeholder->GetColor();
    record.bubbleTextColor = showText->GetColor();
    record.bubbleText = inputField->GetText();
    return record;
}

}  // namespace GameStudio
