/*
 * Fills the studio's drawer with a row of tabs and, in one shared area below, the doll list and
 * the item menu. A tap marks the tab, shows one of the two and hides the other, and for items also
 * calls the function that selects their kind. The table of tabs drives all of this.
 */
#include "engine/base/format.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/studio/item_menu.h"
#include "scenes/studio/panels.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;

// The key names both the tab's object and its icon: "sticker" gives "studio.tab.sticker" and
// "StudioUI/tab_sticker", and the icon must exist, since SpriteAt throws otherwise.
struct Tab {
    const char* key;
    void (StudioObjectButtonList::*list)();  // none for the doll list
    const char* highlightName = "img_selected";
};
// The position in this table is also the number passed to SetType, from 0 for the dolls to 6 for
// the frames, so moving a row renumbers the tabs.
constexpr Tab kTabs[] = {
    {"dolls", nullptr},
    {"background", &StudioObjectButtonList::SetBackgroundType},
    {"pattern", &StudioObjectButtonList::SetPatternType},
    {"topdeco", &StudioObjectButtonList::SetTopdecoType},
    {"sticker", &StudioObjectButtonList::SetStickerType},
    {"bubble", &StudioObjectButtonList::SetSpeechBubbleType, "img_selected_speech"},
    {"frame", &StudioObjectButtonList::SetFrameType},
};

constexpr float kRowTop = 46, kRowHeight = 136;

}  // namespace

void AddTabs(GameObject& drawer, StudioManager& manager) {
    // Leaves 46 + 136 + 8 = 190 units free at the top, for the row and a gap of 8 beneath it.
    const Box below = Fill({0, 0, 0, kRowTop + kRowHeight + 8});
    GameObject& dolls = AddDollList(drawer, below, manager);
    StudioObjectButtonList& items = AddItemMenu(drawer, below);

    GameObject& row = AddNode(drawer, "studio.tabs", TopBand(kRowTop, kRowHeight));
    row.AddComponent<engine::HorizontalLayoutGroup>(18);
    auto& categories = row.AddComponent<CategoryList>();
    for (int index = 0; const Tab& tab : kTabs) {
        GameObject& object = AddNode(row, engine::Format("studio.tab.{}", tab.key), Centered({153, kRowHeight}));
        engine::Button& button = WithClick(MakeButton(object.AddComponent<engine::Image>(Color::Clear())));
        categories.selectedButton.emplace_back(button);
        categories.selectedImage.emplace_back(
            AddPicture(object, tab.highlightName, Fill(), SpriteAt("UI/cell"), color::kBlush));
        // The button's own image is clear and serves as the touch area, so the icon is made the
        // graphic that reacts to a press. It is added after the highlight in order to lie over it.
        button.targetGraphic =
            AddPicture(object, "icon", Centered({116, 116}), SpriteAt(engine::Format("StudioUI/tab_{}", tab.key)));

        // The index is copied into the handler before it moves on; a reference to it would dangle
        // once the loop has ended.
        button.onClick.Add(row, [&dolls, &items, &categories, list = tab.list, chosen = index++] {
            categories.SetType(chosen);
            dolls.SetActive(list == nullptr);
            items.Object().SetActive(list != nullptr);
            if (list) (items.*list)();
        });
    }
}

}  // namespace scenes::studio
