#include "studio/objects/speech_bubble.h"

#include "studio/objects/show_sprite.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;

namespace {
void SetSignOfScaleX(Transform& transform, float sign) {
    Vector3 scale = transform.LocalScale();
    scale.x = std::copysign(scale.x, sign);
    transform.SetLocalScale(scale);
}
}  // namespace

void SpeechBubble::Awake() {
    firstBubbleColor = bubbleImage->GetColor();
    firstTextColor = showText->GetColor();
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
    showText->GetTransform().SetSize(InnerSize());
    Enlarge(1);
}

void SpeechBubble::InitInputField() {
    inputField->SetTextWithoutNotify("");
    SetSignOfScaleX(inputField->GetTransform(), 1);
    TextFlip();
    SetColors(firstBubbleColor, firstTextColor);
    SetRectToText();
}

void SpeechBubble::SetRectToText() {
    showText->SetText(inputField->GetText());
    if (!bubbleImage->GetSprite()) return;
    const Vector2 overflow = showText->RenderedSize() / InnerSize();
    Enlarge(std::max({1.0F, overflow.x, overflow.y}));
}

Vector2 SpeechBubble::InnerSize() const {
    const Sprite& sprite = *bubbleImage->GetSprite();
    return Rect::FromCorners({}, sprite.Size()).Inset(sprite.Border()).Size();
}

void SpeechBubble::Enlarge(float factor) {
    Transform& picture = bubbleImage->GetTransform();
    picture.SetSize(bubbleImage->GetSprite()->Size() * factor);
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
