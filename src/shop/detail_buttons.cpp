/*
 * Plays a click, then sets two buttons and two panels from one flag, so that one of each pair is
 * active and the other is not.
 */
#include "shop/detail_buttons.h"

#include "app/sound/sound_manager.h"

void DetailSwitch::ShowDetails(bool shown) {
    SoundManager::Instance()->PlaySFX("click");
    detailOffButton->Object().SetActive(!shown);
    detailOnButton->Object().SetActive(shown);
    underMask->SetActive(!shown);
    detailContent->SetActive(shown);
}
