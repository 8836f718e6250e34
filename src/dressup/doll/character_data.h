#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/describe.h"
#include "engine/base/event.h"
#include "engine/base/json.h"

// One outfit. A copy has none of the original's listeners.
struct CharacterData {
    // Every category takes its none item; the colours stay.
    void SetDefaultValue();
    // Gives a damaged record exactly one code for each category: the none item where it has none.
    void FitToCatalogue();

    int GetPartData(std::string_view partKey) const;
    void SetPartData(std::string_view partKey, int code);
    // Null unless the key is one of the three colourable categories.
    engine::Color* FindColor(std::string_view partKey);

    // The form of a saved slot. The studio's document holds the plain fields instead.
    engine::Json ToJson() const;
    void Load(const engine::Json& jsonObject);

    std::vector<int> PartDataArray;             // by catalogue index
    std::vector<engine::Color> PartColorArray;  // reserved
    engine::Color frontHairColor = engine::Color::White();
    engine::Color backHairColor = engine::Color::White();
    engine::Color eyebrowColor = engine::Color::White();
    engine::Event<int, int> OnPartChangedEvent;  // catalogue index, code

    ENGINE_RECORD(CharacterData, (), (PartDataArray, PartColorArray, frontHairColor, backHairColor, eyebrowColor))
};
