#pragma once

#include <string>

#include "app/popups/callback_result.h"
#include "engine/scene/component.h"

namespace GameStudio {

class StudioScreenShot;

// Hands the picture inside the capture box to the phone's share sheet.
class StudioShare : public engine::Component {
public:
    std::string subject = "[Mirabow]";
    std::string shareText = "#Mirabow #Brennix #Galvirt #미라보우 #미라보우스튜디오 #브렌닉스 #갈버트";

    using ResultCallback = std::function<void(CallbackResult)>;

    // Calls back at the end of the frame: SUCCESS once the sheet has the picture, FAIL when it could not be handed
    // over. Ignored until then.
    void ShareTexture(ResultCallback shareCallback, StudioScreenShot& screenShot);
    engine::Routine TakeScreenshotAndShare(engine::Ref<StudioScreenShot> screenShot);

private:
    // Whether the sheet has the picture.
    bool Share(const StudioScreenShot& screenShot) const;

    ResultCallback OnShareEnd;
    bool isSharing = false;
};

// Opens a web page that searches for the game's hashtag.
class SearchHashTag : public engine::Component {
public:
    std::string url;

    void OnClickedLinkBtn();

protected:
    void Start() override;
};

}  // namespace GameStudio
