#pragma once

#include <vector>

#include "dressup/colors/color_button_container.h"
#include "dressup/doll/part_catalogue.h"
#include "dressup/items/lock_tables.h"
#include "engine/ui/controls/recyclable_list.h"

namespace Custom {

// Fills the part list with one category: its none item and then its listed items, or for the skin its tones.
class PartButtonContainer : public engine::Component, public engine::IListDataSource {
public:
    engine::Ref<engine::RecyclableList> partButtonScroll;
    engine::Ref<Custom::ColorButtonContainer> ColorButtonContainer;

    // Showing the same category again keeps the scroll position.
    void SetPartButton(const CharacterPartInfo& characterPartInfo);
    void Init(const CharacterPartInfo& characterPartInfo) { SetPartButton(characterPartInfo); }
    void AddItemRestore() { SetPartButton(*nowCharacterPartInfo); }
    void Release();

    int GetItemCount() override;
    void SetCell(engine::GameObject& cell, int index) override;

protected:
    void Start() override;
    void OnDestroy() override { Release(); }

private:
    bool ShowsSkin() const { return nowCharacterPartInfo->PartName == PartKeys::kSkin; }
    void RefreshWornMarks();

    const CharacterPartInfo* nowCharacterPartInfo = nullptr;
    const std::vector<Data::PartAdsData>* nowPartData = nullptr;
};

}  // namespace Custom
