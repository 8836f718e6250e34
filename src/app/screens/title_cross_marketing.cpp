/*
 * Draws one link at random when the title starts, shows its icon and keeps it, so that a click
 * opens the page belonging to that icon.
 */
#include "app/screens/title_cross_marketing.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/intents.h"

void TitleCrossMarketing::Start() {
    if (crossLinkInfos.empty()) {
        engine::Log::Error("there is no link to another game to show on the title");
        // An empty list leaves nothing to draw from, so the object is hidden and the button's own
        // Start is skipped.
        Object().SetActive(false);
        return;
    }
    curLinkInfo = crossLinkInfos.at(engine::Random::Range(0, static_cast<int>(crossLinkInfos.size())));
    CrossMarketingImage->SetSprite(curLinkInfo.icon);
    ClickButton::Start();
}

void TitleCrossMarketing::OnClicked() {
    engine::Service<engine::Intents>().OpenUrl(curLinkInfo.linkForAOS);
}
