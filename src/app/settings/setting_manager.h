/*
 * Gives the settings of a scene one manager that shows and hides its panels, and a family of
 * buttons that call it. Each button type is bound at compile time to one operation of the manager
 * and looks up the shared instance when clicked. A language choice comes in through SetLanguage,
 * which closes the list and passes the choice on.
 */
#pragma once

#include <string>

#include "app/settings/setting_panels.h"
#include "app/widgets/click_button.h"

// Opens and closes the settings of its scene, with their credits and language list. No panel closes another.
class SettingManager : public engine::Component {
public:
    // These four references are used without a null check, so the scene has to supply them.
    engine::Ref<SettingCanvas> settingCanvas;
    engine::Ref<LanguagePanel> languagePanel;
    engine::Ref<LanguageSettingPanel> languageSettingPanel;
    engine::Ref<CreditPanel> creditPanel;

    // The first live manager to have woken.
    static engine::Ref<SettingManager> Instance();

    void OpenSettingCanvas() { settingCanvas->ActiveCanvas(true); }
    void CloseSettingCanvas() { settingCanvas->ActiveCanvas(false); }
    void OpenCreditPanel() { creditPanel->ActivePanel(true); }
    void CloseCreditPanel() { creditPanel->ActivePanel(false); }
    void OpenLanguageSettingPanel() { languageSettingPanel->ActivePanel(true); }
    void CloseLanguageSettingPanel() { languageSettingPanel->ActivePanel(false); }

    // `_text` is the language's name.
    void SetLanguage(LanguageType _type, const std::string& _text);

protected:
    // Fills the language list, even for a manager that does not become the shared instance.
    void Awake() override;
    void Start() override;
};

// The operation is a template argument, so a new button needs only a one-line class naming a
// public method without parameters or result.
template <void (SettingManager::*Operation)()>
class SettingButton : public ClickButton {
    // Resolves the manager at the click, not at construction, so a button may wake before it.
    void OnClicked() override { (*SettingManager::Instance().*Operation)(); }
};

class SettingOpenBtn : public SettingButton<&SettingManager::OpenSettingCanvas> {};
class SettingCloseBtn : public SettingButton<&SettingManager::CloseSettingCanvas> {};
class CreditOpenBtn : public SettingButton<&SettingManager::OpenCreditPanel> {};
class CreditCloseBtn : public SettingButton<&SettingManager::CloseCreditPanel> {};
class LanguageSettingOpenBtn : public SettingButton<&SettingManager::OpenLanguageSettingPanel> {};
class LanguageSettingCloseBtn : public SettingButton<&SettingManager::CloseLanguageSettingPanel> {};
