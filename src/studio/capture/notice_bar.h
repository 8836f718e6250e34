/*
 * Shows a message at full opacity and at once starts to fade its text and background together,
 * then switches the object off.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace GameStudio {

// A message that fades away. A new one starts afresh.
class NoticeBar : public engine::Component {
public:
    // The two differ in alpha alone, so the fade changes the opacity and not the hue.
    static constexpr engine::Color ACTIVE_COLOR{1, 1, 1, 1}, INACTIVE_COLOR{1, 1, 1, 0};

    engine::Ref<engine::Text> noticeText;
    engine::Ref<engine::Image> noticeBg;

    void Notice(std::string_view text) {
        Object().SetActive(true);
        noticeText->SetText(text);
        for (engine::Graphic* graphic : std::initializer_list<engine::Graphic*>{&*noticeText, &*noticeBg}) {
            // A fade left from an earlier message would go on dimming the new one and switch the
            // bar off too early.
            engine::Tween::KillAll(graphic);
            graphic->SetColor(ACTIVE_COLOR);
        }
        SetDisable();
    }

    void SetDisable() {
        FadeOut(*noticeText);
        // One completion is enough, because both fades start together and last equally long.
        FadeOut(*noticeBg).OnComplete([this] { Object().SetActive(false); });
    }

private:
    static engine::Tween FadeOut(engine::Graphic& graphic) {
        constexpr float kSeconds = 2.5F;
        return engine::Tween::Tint(graphic, INACTIVE_COLOR, kSeconds).SetEase(engine::Ease::Linear);
    }
};

}  // namespace GameStudio
