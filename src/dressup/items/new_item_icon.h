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

    // The list holds a studio item by its bare number, which may also be a skin tone's code or another kind's number,
    // so an id counts only for an item that its inventory holds.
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
