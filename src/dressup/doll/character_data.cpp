/*
 * Holds one outfit as a list of item codes in catalogue order plus three colours, and turns it
 * into JSON and back. Part keys become list positions through the catalogue, so the list must
 * match it in length; FitToCatalogue restores that after a load.
 */
#include "dressup/doll/character_data.h"

#include "dressup/doll/part_catalogue.h"
#include "engine/base/serializer.h"

using namespace engine;

namespace {

// Ties a part key to its saved name and its field. FindColor, ToJson and Load all walk this table,
// so a row added here reaches the three of them.
constexpr struct {
    std::string_view partKey, name;
    Color CharacterData::*field;
} kColors[] = {
    {PartKeys::kHairFront, "frontHairColor", &CharacterData::frontHairColor},
    {PartKeys::kHairBack, "backHairColor", &CharacterData::backHairColor},
    {PartKeys::kEyebrow, "eyebrowColor", &CharacterData::eyebrowColor},
};

// A missing component reads as NaN, and one NaN makes the whole sum NaN. So a colour stored with
// r, g and b but no a comes back white.
Color ReadColorOrWhite(const Json& json) {
    const Color color{json["r"].AsFloat(NAN), json["g"].AsFloat(NAN), json["b"].AsFloat(NAN), json["a"].AsFloat(NAN)};
    return std::isnan(color.r + color.g + color.b + color.a) ? Color::White() : color;
}

}  // namespace

void CharacterData::SetDefaultValue() {
    PartDataArray.clear();
    FitToCatalogue();
}

// With three categories, a list of one code gains the StartCode of entries 1 and 2, and a list of
// five loses its last two.
void CharacterData::FitToCatalogue() {
    const auto& entries = CharacterPartData::PartDataObject().CharacterPartInfos();
    while (PartDataArray.size() < entries.size()) PartDataArray.push_back(entries[PartDataArray.size()].StartCode);
    PartDataArray.resize(entries.size());
}

int CharacterData::GetPartData(std::string_view partKey) const {
    return PartDataArray.at(CharacterPartData::PartDataObject().GetPartIndex(partKey));
}

void CharacterData::SetPartData(std::string_view partKey, int code) {
    const int index = CharacterPartData::PartDataObject().GetPartIndex(partKey);
    PartDataArray.at(index) = code;
    // Raised after the code is stored, so a listener that reads the outfit sees the new item.
    OnPartChangedEvent.Raise(index, code);
}

Color* CharacterData::FindColor(std::string_view partKey) {
    for (const auto& color : kColors) {
        if (color.partKey == partKey) return &(this->*color.field);
    }
    return nullptr;
}

Json CharacterData::ToJson() const {
    Json json;
    json.Set("PartData", engine::ToJson(PartDataArray));
    for (const auto& color : kColors) json.Set(color.name, engine::ToJson(this->*color.field));
    return json;
}

void CharacterData::Load(const Json& jsonObject) {
    FromJson(jsonObject["PartData"], PartDataArray);
    for (const auto& color : kColors) {
        // A colour absent from the record keeps its present value; one that is there but
        // incomplete turns white.
        if (const Json* stored = jsonObject.Find(color.name)) this->*color.field = ReadColorOrWhite(*stored);
    }
}
