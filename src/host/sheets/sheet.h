#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/describe.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace host {

// What the sheets say, in the phone's language.
struct SheetWords {
    std::string pick, noPictures, share, open, showFolder, copyText, copied;
    std::string houseAd, adBanner, adBreak, adWait, adReward, adSkip;
    ENGINE_RECORD(SheetWords, (),
                  (pick, noPictures, share, open, showFolder, copyText, copied, houseAd, adBanner, adBreak, adWait,
                   adReward, adSkip))

    static SheetWords Load();
};

// A card that the phone lays over the game. It takes all input and the app's focus, outlasts scene changes, and is
// dismissed by its close button, by Escape and by a tap beside it. A subclass fills `body` when it wakes.
class Sheet : public engine::Component {
public:
    static constexpr auto kInk = engine::Color::Hex(0x5b3a57), kCream = engine::Color::Hex(0xfffaf4),
                          kMist = engine::Color::Hex(0xf1e9fb), kViolet = engine::Color::Hex(0x8f78d6);

    // Its objects are named NAME and NAME.PART.
    template <class T, class... Args>
    static T& Open(const std::string& name, Args&&... args) {
        return CreateCanvas(name, kSortingOrder).AddComponent<T>(std::forward<Args>(args)...);
    }

    // Closes it with nothing chosen.
    virtual void Dismiss() = 0;

    // A root for what the host draws, kept across scene changes.
    static engine::GameObject& CreateCanvas(const std::string& name, int sortingOrder);
    // These give an object its looks, and leave its place to the caller.
    static engine::Image& AddPicture(engine::GameObject& object, std::string_view sprite);
    static engine::Image& AddPanel(engine::GameObject& object, std::string_view sprite, engine::Color color);
    static engine::Text& AddLabel(engine::GameObject& object, std::string_view text, float size,
                                  engine::Color color = kInk);

protected:
    // An override must call this first.
    void Awake() override;

    // `answer` runs at the start of the next frame, when the app has its focus again.
    void Close(engine::Action answer);

    engine::GameObject& AddRoundButton(engine::GameObject& parent, const std::string& part, engine::Action action);

    SheetWords words;
    engine::Ref<engine::GameObject> header, body;
    engine::Ref<engine::Text> title;

private:
    static constexpr int kSortingOrder = 1000;  // over the banner

    void BuildCard();
};

}  // namespace host
