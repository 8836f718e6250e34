/*
 * Feeds the recyclable list with the cells of the current category and reloads it when the
 * category or the inventory changes. SetPartButton picks the category and its rows, after which
 * the list calls back into GetItemCount and SetCell. Both read the stored pointers, so a category
 * must be set first.
 */
#include "dressup/custom/part_button_container.h"

#include "dressup/custom/custom_manager.h"
#include "dressup/custom/part_button.h"
#include "dressup/items/inventory.h"

namespace Custom {
using namespace engine;

void PartButtonContainer::Start() {
    UserInventoryData::Instance().OnAddItemEvent.Add(this, &PartButtonContainer::AddItemRestore);
    CustomManager::Instance()->OnOutfitChanged.Add(this, &PartButtonContainer::RefreshWornMarks);
    SetPartButton(CharacterPartData::PartDataObject().CharacterPartInfos().at(0));
}

void PartButtonContainer::Release() {
    UserInventoryData::Instance().OnAddItemEvent.Remove(this);
}

void PartButtonContainer::SetPartButton(const CharacterPartInfo& characterPartInfo) {
    // Sameness goes by address, and the address is kept, so callers must pass the long-lived
    // catalogue entry and not a copy.
    const bool isSame = std::exchange(nowCharacterPartInfo, &characterPartInfo) == &characterPartInfo;
    nowPartData = &Data::PartAdsDataParse::Instance().GetPartArray(characterPartInfo.PartName);
    partButtonScroll->SetDataSource(this);
    partButtonScroll->ReloadData(isSame ? RecyclableList::Scroll::Keep : RecyclableList::Scroll::ToStart);
    ColorButtonContainer->CheckActive(characterPartInfo.PartName);
}

int PartButtonContainer::GetItemCount() {
    // The extra one is the none item: 12 rows give 13 cells, and cell 12 shows row 11.
    return ShowsSkin() ? nowCharacterPartInfo->PartItemCount : static_cast<int>(nowPartData->size()) + 1;
}

void PartButtonContainer::SetCell(GameObject& cell, int index) {
    if (index >= GetItemCount()) return;
    PartButton& button = *cell.GetComponent<PartButton>();
    const CharacterPartInfo& category = *nowCharacterPartInfo;
    if (ShowsSkin() || index == 0) {
        button.SetCode(category.PartName, category.StartCode + index);
        // An empty row replaces whatever the reused cell held for its previous item.
        button.AdsPartButton().SetIndex({});
        return;
    }
    const Data::PartAdsData& row = nowPartData->at(index - 1);
    button.SetCode(category.PartName, row.Index);
    button.AdsPartButton().SetIndex(row);
    // This has to follow SetCode, which sets the sprite that the framing looks up and switches the
    // face picture off.
    button.SetIconPos(category);
}

void PartButtonContainer::RefreshWornMarks() {
    for (PartButton* button : partButtonScroll->content->Object().GetComponentsInChildren<PartButton>()) {
        button->CheckWearedPart(button->PartKey(), button->Code());
    }
}

}  // namespace Custom
