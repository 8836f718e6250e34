#pragma once

#include "engine/ui/image.h"

// Switches the music or the effects between silence and full volume.
class SoundMuteButton : public engine::Component {
public:
    enum class SuondType { BGM, EFFECT };

    SuondType soundType = SuondType::BGM;
    engine::Ref<engine::Image> icon;
    engine::SpritePtr unmuteSprite, muteSprite;

    void OnClick();
    void SetIconSpirte() { icon->SetSprite(IsMute() ? muteSprite : unmuteSprite); }
    bool IsMute() const;
    static void MuteBGM();
    static void MuteSFX();

protected:
    void OnEnable() override { SetIconSpirte(); }
};
