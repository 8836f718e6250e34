#pragma once

#include <string>
#include <vector>

#include "app/language/language_type.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class SettingCanvas : public engine::Component {
public:
    void ActiveCanvas(bool b) { Object().SetActive(b); }
};

class CreditPanel : public engine::Component {
public:
    void ActivePanel(bool b) { Object().SetActive(b); }
};

// The row of the settings that names the current language.
class LanguagePanel : public engine::Component {
public:
    engine::Ref<engine::Text> languageText;

    void SetLanguage(const std::string& l) { languageText->SetText(l); }
};

// One entry of the language list. Its object carries a button and an image, and a label on or under it.
class LanguageSettingButton : public engine::Component {
public:
    LanguageType languageType = LanguageType::korean;
    engine::Ref<engine::Text> text;    // found by InitOption
    engine::Ref<engine::Image> bgImg;  // found by InitOption
    engine::Event<LanguageType> OnClickEvent;

    void InitOption();
    void OnClick();
};

// The language list.
class LanguageSettingPanel : public engine::Component {
public:
    std::vector<engine::SpritePtr> bgSprites;  // of the current language, then of the others

    // Works while the panel is hidden.
    void InitPanle();
    void ActivePanel(bool _b);
    // The label of that language's entry; "english" when it has none.
    std::string GetLanguageText(LanguageType _type) const;

private:
    std::vector<engine::Ref<LanguageSettingButton>> LanguageSettingButtonsPool;
};

class Setting : public engine::Component {
public:
    engine::Ref<engine::Image> settingImage;
    float setting_posx = 0, setting_posy = 0;

    engine::Ref<engine::Image> SettingImage() const { return settingImage; }
    float Setting_posx() const { return setting_posx; }
    float Setting_posy() const { return setting_posy; }
};
