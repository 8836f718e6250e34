#pragma once

#include <optional>

#include "dressup/items/studio_object_type.h"
#include "engine/scene/component.h"

// A "new" badge: its object shows while any new item's id lies in its range. Once it has found none it stops listening,
// until its owner calls AddEvent again.
class NewItemIcon : public engine::Component {
public:
    engine::Vector2 iconAppearRange;  // the lowest and the highest id
    bool autoInit = false;            // listen and check on waking
    // Whose ids it counts: the doll parts', or those of one kind of studio item.
    std::optional<GameStudio::StudioObjectType> studioObjectType;

    // Whether an item of that kind is new, as NewItemData tells it.
    static bool HasNewItem(int minRange, int maxRange) { return HasNewItem(std::nullopt, minRange, maxRange); }
    static bool HasNewItem(std::optional<GameStudio::StudioObjectType> kind, int minRange, int maxRange);

    void Init(int minItem, int maxItem) { SetIconAppearRange(minItem, maxItem); }
    void SetIconAppearRange(int minItem, int maxItem);
    void CheckNewItem();
    void AddEvent();
    void DisEvent();

protected:
    void Awake() override;

private:
    bool isInit = false;
};
