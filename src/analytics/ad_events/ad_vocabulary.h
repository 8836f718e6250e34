#pragma once

#include <string>

#include "engine/base/describe.h"

namespace Varnolt::Core::AnalyticsV2 {

// Who reported a failure: the ad mediation, or else the ad layer itself.
enum class EErrorFromType { Unknown, MaxSdk };
ENGINE_ENUM(EErrorFromType, Unknown, MaxSdk)

enum class EThirdParty { Unknown, GameAnalytics, Firebase };
ENGINE_ENUM(EThirdParty, Unknown, GameAnalytics, Firebase)

// The steps of an interstitial request. Each is sent as a custom event of its name.
enum class EInterstitialAdsFunnel {
    ADFN_ISC_S,
    ADFN_ISC_1_CHECK,
    ADFN_ISC_2_ON,
    ADFN_ISC_3_LV,
    ADFN_ISC_4_INTER,
    ADFN_ISC_5_N_N,
    ADFN_ISC_6_TRY,
    ADFN_ISC_7_CALLBACK,
    ADFN_ISC_8_ID,
    ADFN_ISC_9_READY,
    ADFN_ISC_10_CALL,
    ADFN_ISC_E
};
ENGINE_ENUM(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV, ADFN_ISC_4_INTER,
            ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID, ADFN_ISC_9_READY, ADFN_ISC_10_CALL,
            ADFN_ISC_E)

struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    std::string ErrorStr;
};

struct RevenuePaidInfo {
    std::string NetworkName, AdUnitId, Placement, NetworkPlacement;
    double Revenue = 0;  // of one impression, in US dollars
};

}  // namespace Varnolt::Core::AnalyticsV2
