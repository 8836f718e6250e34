#pragma once

#include <string>

#include "engine/scene/component.h"

namespace GameStudio {

class StudioScreenShot;

// Hands the picture inside the capture box to the phone's share sheet.
class StudioShare : public engine::Component {
public:
    std::string subject = "[Mirabow]";
    std::string shareText = "#Mirabow #Brennix #Galvirt #미라보우 #미라보우스튜디오 #브렌닉스 #갈버트";

    // Calls back at the end of the frame, whether or not the sheet could be opened. Ignored until then.
    void ShareTexture(engine::Action shareCallback, StudioScreenShot& screenShot);
    engine::Routine TakeScreenshotAndShare(engine::Ref<StudioScreenShot> screenShot);

private:
    void Share(const StudioScreenShot& screenShot) const;

    engine::Action OnShareEnd;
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
