/*
 * Loads the list of part categories once and finds entries in it by key. Other code uses an
 * entry's position as the index into an outfit's codes, so the order of the file matters to saved
 * outfits.
 */
#include "dressup/doll/part_catalogue.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/serializer.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {
constexpr std::string_view kCataloguePath = "Setting/CharacterPartInfos";

// Stays empty until a load succeeds, so a failed one is tried again at the next call.
struct Catalogue {
    std::optional<CharacterPartScriptableObject> partDataObject;
};
}  // namespace

const CharacterPartInfo* CharacterPartScriptableObject::GetCharacterPartInfo(std::string_view partName) const {
    if (const auto known = partDataIndexDic.find(partName); known != partDataIndexDic.end()) {
        return &characterPartInfos[known->second];
    }
    for (int i = 0; i < std::ssize(characterPartInfos); ++i) {
        // The entry's name must contain the key, not the other way round: "hair" matches
        // "hair_front", but "hair_front" does not match "hair".
        if (characterPartInfos[i].PartName.find(partName) == std::string::npos) continue;
        // Remembers hits only, so an unknown key scans the list each time. The stored index stays
        // good because the entries do not change after construction.
        partDataIndexDic.emplace(partName, i);
        return &characterPartInfos[i];
    }
    return nullptr;
}

int CharacterPartScriptableObject::GetPartIndex(std::string_view partName) const {
    const CharacterPartInfo* entry = GetCharacterPartInfo(partName);
    // The distance from the first element is the index. An unknown key gives the same 0 as the
    // first category, so callers that must tell them apart need GetCharacterPartInfo or Entry.
    return entry ? static_cast<int>(entry - characterPartInfos.data()) : 0;
}

void CharacterPartData::Init() {
    auto& held = Static<Catalogue>().partDataObject;
    if (held) return;
    const Json record = Resources::LoadJson(kCataloguePath).value_or(Json());
    if (!record["characterPartInfos"].IsArray()) return;
    std::vector<CharacterPartInfo> entries;
    FromJson(record["characterPartInfos"], entries);
    // Filled only after the entries are parsed, so an exception on the way leaves no half-read
    // catalogue.
    held.emplace(std::move(entries));
}

const CharacterPartScriptableObject& CharacterPartData::PartDataObject() {
    Init();
    const auto& held = Static<Catalogue>().partDataObject;
    if (!held) throw std::runtime_error(Format("The part catalogue '{}' is missing", kCataloguePath));
    return *held;
}

const CharacterPartInfo& CharacterPartData::Entry(std::string_view partName) {
    const CharacterPartInfo* entry = PartDataObject().GetCharacterPartInfo(partName);
    if (!entry) throw std::out_of_range(Format("The part catalogue has no category '{}'", partName));
    return *entry;
}
