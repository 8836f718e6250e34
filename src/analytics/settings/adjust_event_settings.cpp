/*
 * Turns the lists of a loaded settings record into maps, and answers token lookups from them. The
 * record is loaded and indexed while Loaded is constructed, so whoever gets it through Instance()
 * finds the maps filled. Lookups read only the maps, so an entry added to a list after Init() has
 * run is not found.
 */
#include "analytics/settings/adjust_event_settings.h"

#include <utility>

#include "app/data/settings_record.h"
#include "engine/base/statics.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace {
struct Loaded {
    Loaded() { _instance.Init(); }
    // The record is loaded before the constructor's body runs, so Init() sees filled lists.
    AdjustEventSettings _instance = LoadSettingsRecord<AdjustEventSettings>(AdjustEventSettings::RESOURCE_PATH);
};

// Overwrites the token in either case, so a caller's old value never survives a miss. True means
// only that the entry exists.
template <class Key, class Entry>
bool FindToken(const std::map<Key, Entry>& entries, Key key, std::string& token) {
    const auto found = entries.find(key);
    token = found == entries.end() ? "" : found->second.EventToken;
    return found != entries.end();
}
}  // namespace

const AdjustEventSettings& AdjustEventSettings::Instance() {
    return engine::Static<Loaded>()._instance;
}

void AdjustEventSettings::Init() {
    if (std::exchange(indexed, true)) return;
    for (const auto& entry : _firstOpenEventInfos) {
        if (entry.FirstOpenStyleEnum == EFirstOpenStyle::Unknown) continue;
        _firstOpenEventInfoSet[entry.FirstOpenStyleEnum] = entry;
    }
    for (const auto& entry : _specificValueEventInfos) {
        if (entry.ValueStyleEnum == ESpecificValueStyle::Unknown) continue;
        if (entry.ActionStyleEnum == ESpecificActionStyle::Unknown) continue;
        _specificValueEventInfoSet[GetHashCode(entry.ValueStyleEnum, entry.ActionStyleEnum, entry.Value)] = entry;
    }
    for (const auto& entry : _iapEventInfos) {
        // Unlike the lists above, this one drops empty tokens, so a later entry without a token
        // cannot replace an earlier one that has it.
        if (entry.ActionStyleEnum == EIapActionStyle::Unknown || entry.EventToken.empty()) continue;
        _iapEventInfoSet[entry.ActionStyleEnum] = entry;
    }
}

std::int32_t AdjustEventSettings::GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                              int value) {
    // Level, End and 5 give the text "10_2_5". Init() and the lookup must build it alike. Hash
    // values of std::hash may differ between programs, so the key must not be stored or sent.
    const auto text = engine::Format("{}_{}_{}", static_cast<int>(valueStyle), static_cast<int>(actionStyle), value);
    return static_cast<std::int32_t>(std::hash<std::string>{}(text));
}

bool AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const {
    return FindToken(_firstOpenEventInfoSet, style, token);
}

bool AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                   int value, std::string& token) const {
    return FindToken(_specificValueEventInfoSet, GetHashCode(valueStyle, actionStyle, value), token);
}

bool AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style, std::string& token) const {
    return FindToken(_iapEventInfoSet, style, token);
}

}  // namespace Varnolt::Core::AnalyticsV2
