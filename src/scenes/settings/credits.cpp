/*
 * Builds the credits dialog: a scrolling column with the logo, two translated lines and the
 * sections read from Data/Credits. Each section adds a heading and one card per work, and each
 * card is a column of its own. The canvas starts hidden, and its order puts it in front of the
 * settings and the language list.
 */
#include "app/settings/setting_manager.h"
#include "app/widgets/pop_in.h"
#include "engine/assets/resources.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/settings/settings.h"

namespace scenes {
namespace {

constexpr Color kHeadingColor = Color::Hex(0xd1447c);

engine::VerticalLayoutGroup& MakeColumn(GameObject& object, float spacing) {
    auto& column = object.AddComponent<engine::VerticalLayoutGroup>(spacing);
    // The column sets the size of its children, so the Fill() boxes given to them do not decide
    // it. A child needs a preferred height instead, which a text has from its content.
    column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
    return column;
}

// The names and licences are not translated.
void AddSection(GameObject& list, const engine::Json& section) {
    // The heading is a translation key, unlike the texts of the cards.
    AddTranslated(list, "heading", Fill(), section["heading"].AsString(), 56, kHeadingColor);
    for (const engine::Json& work : section["works"].Items()) {
        GameObject& card = AddPanel(list, "work", Fill(), color::kMist, 36).Object();
        MakeColumn(card, 0).padding = {32, 20, 32, 24};
        AddLabel(card, "name", Fill(), work["name"].AsString(), 46);
        AddLabel(card, "licence", Fill(), work["licence"].AsString(), 34, color::kSoftInk);
    }
}

}  // namespace

CreditPanel& AddCredits() {
    GameObject& canvas = AddCanvas("credits", order::kSettings + 2);
    canvas.SetActive(false);
    const Dialog dialog = AddDialog(canvas, {1110, 1560});
    dialog.panel.AddComponent<PopIn>();
    dialog.TranslateTitle("settings_credits");
    dialog.AddCloseButton("credits.close").Object().AddComponent<CreditCloseBtn>();

    GameObject& list = AddScrollView(dialog.body, "credits.list", Fill({44, 24, 44, 24})).content->Object();
    MakeColumn(list, 20).padding = {0, 20, 0, 10};
    // The logo gets a fixed preferred height in the column, whatever the size of its sprite.
    AddPicture(list, "logo", Fill(), SpriteAt("Title/title_logo"))
        .Object()
        .AddComponent<engine::LayoutElement>()
        .preferredHeight = 300;
    AddTranslated(list, "makers", Fill(), "credits_made_by", 42);
    AddTranslated(list, "thanks", Fill(), "credits_thanks", 42, color::kSoftInk);
    // If nothing could be loaded, a default Json takes its place.
    const engine::Json credits = engine::Resources::LoadJson("Data/Credits").value_or(engine::Json());
    for (const engine::Json& section : credits["sections"].Items()) AddSection(list, section);
    return canvas.AddComponent<CreditPanel>();
}

}  // namespace scenes
