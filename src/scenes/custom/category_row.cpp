/*
 * Builds a horizontally scrolling row of category tabs, one for each entry of
 * CharacterPartInfos(). The scroll view's content object carries the layout group, the button
 * container and the highlight container. Each turn of the loop appends one highlight and one
 * button, so the two vectors share an index. A press on a tab hands that index to the highlights
 * and scrolls the tab into view.
 */
#include "dressup/custom/part_category_buttons.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/custom/custom.h"
#include "scenes/item_cell.h"

namespace scenes {

void AddCategoryRow(GameObject& drawer, const Box& box, Custom::PartButtonContainer& list) {
    // Seven and a half fit the screen, and the half tells that the row scrolls.
    constexpr float kButtonSize = 148, kSpacing = 11, kIconSize = 120;

    engine::ScrollRect& scroll = AddScrollView(drawer, "custom.categories", box, engine::Axis::Horizontal);
    GameObject& content = scroll.content->Object();
    // With 8 of padding, seven tabs and their gaps end at 8 + 7 * 159 = 1121, and the middle of
    // the eighth lies at 1195.
    content.AddComponent<engine::HorizontalLayoutGroup>(kSpacing).padding = {8, 0, 8, 0};
    auto& row = content.AddComponent<Custom::PartCategoryButtonContainer>();
    row.partButtonContainer = list;
    auto& highlights = content.AddComponent<Custom::PartCategoryButtonSelected>();

    for (const CharacterPartInfo& category : CharacterPartData::PartDataObject().CharacterPartInfos()) {
        GameObject& object = AddNode(content, "custom.category." + category.PartName, Centered(Vector2(kButtonSize)));
        auto& button = object.AddComponent<Custom::PartCategoryButton>();
        MakeButton(object.AddComponent<engine::Image>(Color::Clear()))
            .onClick.Add(&button, &Custom::PartCategoryButton::OnClick);
        highlights.selectedImage.emplace_back(
            AddPicture(object, "highlight", Fill(), SpriteAt("UI/cell"), Color::Hex(0xffd0e0)));
        button.iconImage = AddPicture(object, "icon", Centered(Vector2(kIconSize)), nullptr);
        button.iconNativeSizeImage = object.AddComponent<NativeSizeImage>();
        button.iconNativeSizeImage->targetImage = button.iconImage;
        button.iconNativeSizeImage->targetSize = kIconSize;
        button.newItemIcon = AddNewDot(object);

        // Read before this button is appended, so the first tab gets 0, the same position as its
        // highlight. The lambda copies it, because it ends with this turn of the loop.
        const int index = static_cast<int>(row.partCategoryButton.size());
        button.OnButtonPressEvent.Add(highlights, [&highlights, &scroll, &object, index](const CharacterPartInfo&) {
            highlights.SetType(index);
            scroll.ScrollIntoView(object.GetTransform());
        });
        row.partCategoryButton.emplace_back(button);
    }
}

}  // namespace scenes
