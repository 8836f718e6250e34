#pragma once

#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "studio/objects/studio_object.h"

namespace GameStudio {

// A bubble that grows round what the player types. Its origin is the middle of the area for the text.
class SpeechBubble : public StudioObject {
public:
    // A new bubble's. Every bubble is fitted as if it had this scale, so that its text alone sets its size: at this
    // scale it is no wider than the picture, and scaling it or a restart changes nothing in its fitting.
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
    // The least factor at which the text, wrapped at the bubble's inner width, fits its height.
    float LeastFactor();
    // At which the bubble, at the scale of a new one, is as wide as the picture; or 1 if it is wider at its native
    // size.
    float WidestFactor() const;
    void Enlarge(float factor);

    int index = 0;
    engine::Color firstBubbleColor, firstTextColor;
    float fontSize = 0;  // the letters' size where the bubble is narrower than the picture
};

}  // namespace GameStudio
