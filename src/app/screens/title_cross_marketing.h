#pragma once

#include <string>
#include <vector>

#include "app/widgets/click_button.h"
#include "engine/ui/image.h"

struct CrossLinkInfo {
    engine::SpritePtr icon;
    std::string linkForAOS;  // opened on every platform
    std::string linkForiOS;
};

// A button that shows another of our games, chosen at random, and opens its store page.
class TitleCrossMarketing : public ClickButton {
public:
    engine::Ref<engine::Image> CrossMarketingImage;
    std::vector<CrossLinkInfo> crossLinkInfos;  // without any, the button hides itself

protected:
    void Start() override;

private:
    void OnClicked() override;

    CrossLinkInfo curLinkInfo;
};
