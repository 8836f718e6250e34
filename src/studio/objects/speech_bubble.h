#pragma once

#include <optional>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "studio/objects/studio_object.h"

namespace GameStudio {

// A bubble that grows round what the player types. Its origin is the middle of the area for the text.
class SpeechBubble : public StudioObject {
public:
    // A new bubble's.
    static constexpr float kPlacedScale = 2;

    engine::Ref<engine::Text> showText;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Image> bubbleImage;

    engine::Text& ShowText() const { return *showText; }
    engine::InputField& InputField() const { return *inputField; }
    engine::Image& BubbleImage() const { return *bubbleImage; }
    int Index() const { return index; }

    void SetIndex(int value);
    // Makes it a new bubble: no text, and the colours it was built with.
    void InitInputField();
    void SetRectToText();

    void Flip() override;
    // Keeps the text readable, mirrored or not.
    void TextFlip();

    // Both return the colour now shown. The second colours the prompt of an empty bubble.
    engine::Color SetImageColor(engine::Color color);
    engine::Color SetTextColor(engine::Color color);
    // The bubble, the prompt and the text.
    void SetColors(engine::Color bubble, engine::Color text);

    void SetData(const StudioObjectData& data) override;
    std::optional<SpeechBubbleData> ToRecord() const;

protected:
    void Awake() override;

private:
    engine::Routine FitNextFrame();
    engine::Vector2 InnerSize() const;
    // Gives the text the bubble's inner area at that factor of its native size, and says whether it fits there.
    bool HoldsTextAt(float factor);
    // The least factor at which the text, wrapped at the bubble's inner width, fits its height. None where it fits at
    // no factor: the room never grows past the picture, and a bubble with no room inside holds no text at all.
    std::optional<float> LeastFactor();
    // At which the bubble is as wide in the picture as the picture; or 1 if it is wider at its native size. Writing
    // never makes it wider than that, whatever its scale.
    float WidestFactor() const;
    // The scale in the picture of a part of the bubble.
    engine::Vector2 InPicture(const engine::Transform& part) const;
    // The bubble's inner area at that factor, but never larger than the picture.
    engine::Vector2 TextRoom(float factor) const;
    void Enlarge(float factor);

    int index = 0;
    engine::Color firstBubbleColor, firstTextColor;
    float fontSize = 0;  // the letters' size where the bubble is narrower than the picture
};

}  // namespace GameStudio
