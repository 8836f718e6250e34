#pragma once

#include <vector>

#include "engine/base/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace GameStudio {

// An entry of the palette file. Its place in the file is its number, whatever `idx` says.
struct SpeechBubbleColorJsonData {
    engine::Color Color() const { return engine::Color::FromBytes(r, g, b); }
    engine::Color textColor() const { return engine::Color::FromBytes(textR, textG, textB); }

    int idx = 0, r = 0, g = 0, b = 0, textR = 0, textG = 0, textB = 0;

    ENGINE_RECORD(SpeechBubbleColorJsonData, (), (idx, r, g, b, textR, textG, textB))
};

// The pairs of a bubble colour and a text colour. The first use loads them.
class SpeechBubbleColorData {
public:
    static void Init();
    static int Length();
    // Both throw outside the palette.
    static engine::Color GetSpeechBubbleColor(int entry);
    static engine::Color GetSpeechBubbleTextColor(int entry);
};

class SpeechBubbleButton : public engine::Component {
public:
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> nowString;  // a sample of the text

    engine::Image& ButtonImage() const { return *buttonImage; }
    engine::Text& NowString() const { return *nowString; }

    void Init(int entry);
    // To the selection, if that is a bubble.
    void ApplyColor() const;

private:
    int index = 0;
};

class SpeechBubbleButtonContainer : public engine::Component {
public:
    std::vector<engine::Ref<SpeechBubbleButton>> speechBubbleButtonPool;

    // Gives each button its entry, and hides those beyond the palette.
    void Init();

protected:
    void Start() override { Init(); }

private:
    bool isInit = false;
};

}  // namespace GameStudio
