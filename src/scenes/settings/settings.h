#pragma once

#include "scenes/theme.h"

class CreditPanel;
class LanguageSettingPanel;

namespace scenes {

// Adds the scene's SettingManager and its panels, all hidden.
void AddSettings();
// The round button that opens them.
engine::Button& AddSettingsButton(GameObject& parent, const Box& box);

// The two panels that open over the settings.
LanguageSettingPanel& AddLanguageList();
CreditPanel& AddCredits();

}  // namespace scenes
