/*
 * Builds the settings dialog, with two mute buttons and three rows, and the SettingManager that
 * holds it together with the language list and the credits. Each of the three has its own canvas,
 * and the sort orders put the other two in front of the settings. The dialog starts hidden.
 * AddSettingsButton makes the button that opens it, for whichever view needs one.
 */
#include "scenes/settings/settings.h"

#include "app/consent/permission_buttons.h"
#include "app/settings/setting_manager.h"
#include "app/sound/sound_mute_button.h"
#include "app/widgets/pop_in.h"

namespace scenes {
namespace {

using SoundType = SoundMuteButton::SuondType;

void AddMuteButton(GameObject& body, SoundType type) {
    // Picks the side, name, icon, colour and caption of the button. Any type other than BGM gets
    // those of the effects.
    const bool music = type == SoundType::BGM;
    const float x = music ? -210 : 210;
    const char* const icon = music ? "music" : "sound";
    engine::Button& button =
        AddRoundButton(body, music ? "settings.music" : "settings.effects", At(anchor::kTop, {x, -48}, Vector2(232)),
                       icon, music ? color::kPink : color::kMint);
    AddTranslated(body, "caption", At(anchor::kTop, {x, -284}, {380, 80}),
                  music ? "settings_music" : "settings_effects", 52);

    auto& mute = button.Object().AddComponent<SoundMuteButton>();
    mute.soundType = type;
    // Found by name, so this depends on AddRoundButton calling its picture "icon".
    mute.icon = button.GetTransform().Find("icon")->Object().GetComponent<engine::Image>();
    // The same picture that the button was built with, so unmuting brings back the first look.
    mute.unmuteSprite = Icon(icon);
    mute.muteSprite = Icon(music ? "music_off" : "mute");
    button.onClick.Add(&mute, &SoundMuteButton::OnClick);
}

// `valueWidth` is kept free at the right of the label.
engine::Button& AddRow(GameObject& body, int index, std::string name, std::string_view icon, std::string key,
                       float valueWidth = 0) {
    // The rows start at 404 + 184 * index, which is 404, 588 and 772 for the three in use.
    constexpr float kTop = 404, kHeight = 160, kGap = 24;
    engine::Image& face =
        AddPanel(body, std::move(name), TopBand(kTop + (kHeight + kGap) * index, kHeight, 44), color::kMist, 44);
    GameObject& row = face.Object();
    GameObject& badge =
        AddPicture(row, "badge", At(anchor::kLeft, {28, 0}, Vector2(108)), SpriteAt("UI/circle"), color::kLilac)
            .Object();
    AddPicture(badge, "icon", Fill(18), Icon(icon));
    // The right inset is 100 for the arrow plus the room for a value, so the language row keeps
    // 470 free.
    AddTranslated(row, "label", Fill({164, 8, 100 + valueWidth, 8}), std::move(key), 54).SetAlignment(anchor::kLeft);
    AddPicture(row, "arrow", At(anchor::kRight, {-28, 0}, Vector2(60)), Icon("right"), color::kLilac);
    return MakeButton(face);
}

LanguagePanel& AddLanguageRow(GameObject& body) {
    constexpr float kNameWidth = 370;
    GameObject& row = AddRow(body, 0, "settings.language", "globe", "settings_language", kNameWidth).Object();
    row.AddComponent<LanguageSettingOpenBtn>();
    auto& panel = row.AddComponent<LanguagePanel>();
    // The text starts 96 from the right edge, clear of the arrow, and is 354 wide. It ends at 450,
    // inside the 470 that the label leaves free.
    panel.languageText = AddLabel(row, "settings.language_name", At(anchor::kRight, {-96, 0}, {kNameWidth - 16, 100}),
                                  "", 46, color::kSoftInk);
    panel.languageText->SetAlignment(anchor::kRight);
    panel.languageText->SetWrapping(false);
    return panel;
}

}  // namespace

void AddSettings() {
    GameObject& canvas = AddCanvas("settings", order::kSettings);
    canvas.SetActive(false);
    const Dialog dialog = AddDialog(canvas, kLargeDialogSize);
    dialog.panel.AddComponent<PopIn>();
    dialog.TranslateTitle("settings_title");
    dialog.AddCloseButton("settings.close").Object().AddComponent<SettingCloseBtn>();
    AddMuteButton(dialog.body, SoundType::BGM);
    AddMuteButton(dialog.body, SoundType::EFFECT);
    AddRow(dialog.body, 1, "settings.credits", "heart", "settings_credits").Object().AddComponent<CreditOpenBtn>();

    using Olvane::Content::PermissionButton;
    engine::Button& terms = AddRow(dialog.body, 2, "settings.terms", "document", "settings_terms");
    // The handler is bound to the component just added to this row. The credits row only gets its
    // component, with no handler added here.
    terms.onClick.Add(&terms.Object().AddComponent<PermissionButton>(), &PermissionButton::onClick);

    auto& manager = GameObject::Create("SettingManager").AddComponent<SettingManager>();
    manager.settingCanvas = canvas.AddComponent<SettingCanvas>();
    // Built here because the manager needs the panel. Index 0 still places it above the two rows
    // added earlier.
    manager.languagePanel = AddLanguageRow(dialog.body);
    manager.languageSettingPanel = AddLanguageList();
    manager.creditPanel = AddCredits();
}

engine::Button& AddSettingsButton(GameObject& parent, const Box& box) {
    engine::Button& button = AddRoundButton(parent, "settings.open", box, "settings");
    button.Object().AddComponent<SettingOpenBtn>();
    return button;
}

}  // namespace scenes
