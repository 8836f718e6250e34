/*
 * Builds the language list from the buttons found under its panel and handles a choice from it.
 * InitPanle has to run first, as it fills the pool that highlighting and label lookup go through.
 * A click plays a sound, hands language and label to the setting manager, then raises the button's
 * own event.
 */
#include "app/settings/setting_panels.h"

#include "app/language/language_manager.h"
#include "app/settings/setting_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/ui/controls/button.h"

namespace {

// Whether the object would be active if the panel were.
bool ShowsWith(const engine::GameObject& panel, const engine::GameObject& object) {
    // Climbs from the object to the panel and fails at the first inactive step. The panel's own
    // state is not asked, so a hidden panel still finds its entries. The object must lie under the
    // panel, or the climb would not end there.
    return &object == &panel || (object.ActiveSelf() && ShowsWith(panel, *object.Parent()));
}

}  // namespace

void LanguageSettingButton::InitOption() {
    const engine::Ref<engine::Button> button = GetComponent<engine::Button>();
    button->onClick.Add(this, &LanguageSettingButton::OnClick);
    // The flag includes inactive children, so the label is found while the list is hidden.
    text = Object().GetComponentInChildren<engine::Text>(true);
    bgImg = GetComponent<engine::Image>();
}

void LanguageSettingButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    SettingManager::Instance()->SetLanguage(languageType, text->GetText());
    OnClickEvent.Raise(languageType);
}

void LanguageSettingPanel::InitPanle() {
    // Cleared first, so that a second run does not list the entries twice.
    LanguageSettingButtonsPool.clear();
    for (auto* button : Object().GetComponentsInChildren<LanguageSettingButton>(true)) {
        if (!ShowsWith(Object(), button->Object())) continue;
        LanguageSettingButtonsPool.emplace_back(button);
        button->InitOption();
    }
}

void LanguageSettingPanel::ActivePanel(bool _b) {
    Object().SetActive(_b);
    if (!_b) return;
    for (const auto& button : LanguageSettingButtonsPool) {
        // Rechosen at each opening, as the language may have changed since. The list needs two
        // sprites, because at() throws on a missing one.
        button->bgImg->SetSprite(bgSprites.at(button->languageType == LanguageManager::Language() ? 0 : 1));
    }
}

std::string LanguageSettingPanel::GetLanguageText(LanguageType _type) const {
    for (const auto& button : LanguageSettingButtonsPool) {
        if (button->languageType == _type) return button->text->GetText();
    }
    return "english";
}
