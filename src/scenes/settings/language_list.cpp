/*
 * Builds the hidden language dialog, with one button in a grid for each enumerator of
 * LanguageType. The label is looked up by the enumerator's value, and the button's component keeps
 * the language it stands for.
 */
#include <array>

#include "app/settings/setting_manager.h"
#include "app/widgets/pop_in.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/settings/settings.h"

namespace scenes {
namespace {

// By LanguageType. Each is in its own language, so that it can be found from any other.
constexpr std::array<const char*, kLanguageCount> kNames = {
    "한국어", "English", "Português", "繁體中文", "简体中文", "日本語", "Русский", "Tiếng Việt", "Español", "Indonesia",
};

}  // namespace

LanguageSettingPanel& AddLanguageList() {
    GameObject& canvas = AddCanvas("settings.languages", order::kSettings + 1);
    canvas.SetActive(false);
    const Dialog dialog = AddDialog(canvas, kLargeDialogSize);
    dialog.panel.AddComponent<PopIn>();
    dialog.TranslateTitle("settings_language");
    dialog.AddCloseButton("settings.languages.close").Object().AddComponent<LanguageSettingCloseBtn>();

    auto& list = canvas.AddComponent<LanguageSettingPanel>();
    // Entry 0 is the picture of the chosen language and entry 1 that of the others. Every button
    // starts with entry 1.
    list.bgSprites = {SpriteAt("UI/choice_on"), SpriteAt("UI/choice_off")};
    // Two columns take 2 * 448 + 16 = 912, and ten names fill five rows, 5 * 168 + 4 * 14 = 896
    // high.
    dialog.body.AddComponent<engine::GridLayoutGroup>(Vector2(448, 168), Vector2(16, 14), 2);
    engine::ForEachEnumerator<LanguageType>([&](std::string_view name, LanguageType language) {
        engine::Image& face =
            AddPicture(dialog.body, "settings.language." + std::string(name), Fill(), list.bgSprites[1]);
        // at() throws for a value outside the array, where a plain index would read past its end.
        AddLabel(face.Object(), "label", Fill(24), kNames.at(static_cast<std::size_t>(language)), 58);
        MakeButton(face);
        face.Object().AddComponent<LanguageSettingButton>().languageType = language;
    });
    return list;
}

}  // namespace scenes
