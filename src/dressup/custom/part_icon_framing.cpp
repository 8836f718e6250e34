/*
 * Loads the icon placements from a JSON record and applies them to cell icons. A category with its
 * own table uses that table's rule for the sprite or its default, and other categories share the
 * placement of their position group. FocusOf runs the same placement backwards, from the cell's
 * middle to a point on the sprite.
 */
#include "dressup/custom/part_icon_framing.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {

IconPlacement ReadPlacement(const Json& json) {
    const auto pair = [&json](const char* key) {
        return Vector2(json[key].At(0).AsFloat(), json[key].At(1).AsFloat());
    };
    return {pair("position"), pair("scale")};
}

}  // namespace

void IconPlacement::ApplyTo(Image& icon) const {
    icon.GetTransform().SetLocalPosition({position, 0});
    icon.GetTransform().SetLocalScale({scale, 1});
}

const PartIconFraming& PartIconFraming::Get() {
    return Static<PartIconFraming>();
}

PartIconFraming::PartIconFraming() {
    const Json record = Resources::LoadJson("Setting/PartIconFraming").value();
    cellSize = record["cellSize"].AsFloat();
    targetSize = record["targetSize"].AsFloat();
    facePicture = record["facePicture"]["sprite"].AsString();
    facePlacement = ReadPlacement(record["facePicture"]);
    for (const Json& group : record["groups"].Items()) {
        // The two lists grow together, and PlacementOf indexes them by the enum's value, so the
        // order of the groups in the record matters.
        PARTICON_POS.push_back(ReadPlacement(group).position);
        PARTICON_SCALE.push_back(ReadPlacement(group).scale);
    }
    for (const auto& [key, category] : record["categories"].Members()) {
        Table& table = tables[key];
        table.group = static_cast<CharacterPartPosType>(category["group"].AsInt());
        table.standard = ReadPlacement(category);
        for (const Json& rule : category["rules"].Items()) {
            for (const Json& code : rule["items"].Items()) {
                // Item 12 of "eye" is stored as "12_eye(Clone)", the name its sprite copy carries.
                // Assignment lets a later rule replace an earlier one for the same item.
                table.bySpriteName[Format("{}_{}(Clone)", code.AsInt(), key)] = ReadPlacement(rule);
            }
        }
    }
}

void PartIconFraming::Frame(Image& icon, const CharacterPartInfo& info) const {
    PlacementOf(icon.GetSprite().get(), info).ApplyTo(icon);
}

void PartIconFraming::FrameAs(const std::string& key, Image& icon, const CharacterPartInfo& info) const {
    PlacementIn(key, icon.GetSprite().get(), info).ApplyTo(icon);
}

Rect PartIconFraming::FocusOf(const Sprite& sprite, const CharacterPartInfo& info) const {
    const auto [position, scale] = PlacementOf(&sprite, info);
    // An icon moved right shows a point left of its own middle at the cell's centre. With position
    // 20, scale 2, targetSize 100 and a sprite 300 wide, that is 300 * (0.5 - 20 / 200) = 120.
    const Vector2 middle = sprite.Size() * (0.5F - position / (scale * targetSize));
    // The nearer content edge sets the reach, which keeps the result centred on that point:
    // content from 20 to 260 around 120 gives a reach of 100, so 20 to 220.
    const Vector2 reach = glm::min(middle - sprite.Content().Min(), sprite.Content().Max() - middle);
    return Rect::FromCorners(middle - reach, middle + reach);
}

IconPlacement PartIconFraming::PlacementOf(const Sprite* sprite, const CharacterPartInfo& info) const {
    if (tables.contains(info.PartName)) return PlacementIn(info.PartName, sprite, info);
    const auto group = static_cast<std::size_t>(info.CharacterPartPosType);
    return {PARTICON_POS.at(group), PARTICON_SCALE.at(group)};
}

IconPlacement PartIconFraming::PlacementIn(const std::string& key, const Sprite* sprite,
                                           const CharacterPartInfo& info) const {
    const Table& table = tables.at(key);
    // A table must belong to the category's position group; a mismatch throws even when the
    // default would have been used.
    if (table.group != info.CharacterPartPosType) {
        throw std::logic_error(Format("The icons of '{}' are framed for another position group", key));
    }
    const auto rule = table.bySpriteName.find(sprite ? sprite->Name() : "");
    return rule == table.bySpriteName.end() ? table.standard : rule->second;
}
