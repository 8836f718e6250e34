#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/describe.h"

namespace Varnolt::Core::AnalyticsV2 {

// The tokens by which the attribution service knows our events. Of two entries for one event the later counts.
class AdjustEventSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Varnolt/AdjustEventSettings";

    enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };
    enum class ESpecificValueStyle {
        Unknown = 0,
        Level = 10,
        AdImpression_All = 20,
        AdImpression_Interstitial = 21,
        AdImpression_RewardedVideo = 22,
        AdImpression_Banner = 23,
    };
    ENGINE_NESTED_ENUM(ESpecificValueStyle, Unknown, Level, AdImpression_All, AdImpression_Interstitial,
                       AdImpression_RewardedVideo, AdImpression_Banner)
    enum class ESpecificActionStyle { Unknown, Start, End, Allways };
    enum class EIapActionStyle { Unknown, NoAds };

    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum{};
        std::string EventToken;
        ENGINE_RECORD(FirstOpenEventInfo, (), (FirstOpenStyleEnum, EventToken))
    };
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum{};
        ESpecificActionStyle ActionStyleEnum{};
        int Value = 0;
        std::string EventToken;
        ENGINE_RECORD(SpecificValueEventInfo, (), (ValueStyleEnum, ActionStyleEnum, Value, EventToken))
    };
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum{};
        std::string EventToken;
        ENGINE_RECORD(IapEventInfo, (), (ActionStyleEnum, EventToken))
    };

    // A build without the record logs an error and has no tokens.
    static const AdjustEventSettings& Instance();

    // Indexes the lists, the first time only.
    void Init();
    static std::int32_t GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);

    // False and an empty token when there is no entry. The token of an entry may be empty too.
    bool TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const;
    bool TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value,
                                  std::string& token) const;
    bool TryGetIapEventToken(EIapActionStyle style, std::string& token) const;

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    ENGINE_RECORD(AdjustEventSettings, (), (_firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos))

private:
    bool indexed = false;
    std::map<EFirstOpenStyle, FirstOpenEventInfo> _firstOpenEventInfoSet;
    std::map<std::int32_t, SpecificValueEventInfo> _specificValueEventInfoSet;
    std::map<EIapActionStyle, IapEventInfo> _iapEventInfoSet;
};

}  // namespace Varnolt::Core::AnalyticsV2
