/*
 * Holds the bubble colours in one shared table read from a resource, and lets a pool of buttons
 * apply them. The container numbers the buttons; a button keeps just its number and looks the
 * colours up when it needs them. A click recolours the selected bubble, and does no more than play
 * its sound when the selection is something else.
 */
#include "studio/editing/speech_bubble_palette.h"

#include "app/data/json_array_data.h"
#include "app/sound/sound_manager.h"
#include "engine/base/statics.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/objects/speech_bubble.h"

namespace GameStudio {
using namespace engine;

namespace {

struct Palette : JsonArrayData<SpeechBubbleColorJsonData> {
    Palette() { GetResourceJsonData("Data/SpeechBubbleColor"); }
};

}  // namespace

void SpeechBubbleColorData::Init() {
    // Constructing the table loads it, so an early call here decides when the reading takes place.
    Static<Palette>();
}

int SpeechBubbleColorData::Length() {
    return static_cast<int>(Static<Palette>().data.size());
}

Color SpeechBubbleColorData::GetSpeechBubbleColor(int entry) {
    // A negative entry throws too, since it turns into a huge index.
    return Static<Palette>().data.at(entry).Color();
}

Color SpeechBubbleColorData::GetSpeechBubbleTextColor(int entry) {
    return Static<Palette>().data.at(entry).textColor();
}

void SpeechBubbleButton::Init(int entry) {
    index = entry;
    buttonImage->SetColor(SpeechBubbleColorData::GetSpeechBubbleColor(index));
    nowString->SetColor(SpeechBubbleColorData::GetSpeechBubbleTextColor(index));
}

void SpeechBubbleButton::ApplyColor() const {
    SoundManager::Instance()->PlaySFX("click");
    if (SpeechBubble* bubble = StudioObjectScaler::GetDetectSpeechBubble()) {
        bubble->SetColors(SpeechBubbleColorData::GetSpeechBubbleColor(index),
                          SpeechBubbleColorData::GetSpeechBubbleTextColor(index));
    }
}

void SpeechBubbleButtonContainer::Init() {
    // Start calls this as well, so an earlier call by other code must not number the buttons
    // twice.
    if (std::exchange(isInit, true)) return;
    for (int entry = 0; const auto& button : speechBubbleButtonPool) {
        button->Object().SetActive(entry < SpeechBubbleColorData::Length());
        // Entry advances for buttons in use alone: with 3 colours and 5 buttons it stops at 3,
        // which hides the last two. ActiveSelf ignores the parents, so a hidden container is
        // filled as well.
        if (button->Object().ActiveSelf()) button->Init(entry++);
    }
}

}  // namespace GameStudio
