#pragma once

#include <string>

#include "engine/base/describe.h"

namespace Varnolt::Core::AnalyticsV2 {

struct AnalyticsV2Settings {
    struct _StageSettings {
        // What a world and a stage are called when the caller gives no type.
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        // The only types that are reported to the attribution service.
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }

        std::string _prefix_world = "world", _prefix_stage = "stage";
        std::string _adjust_world = "world", _adjust_stage = "stage";
        ENGINE_RECORD(_StageSettings, (), (_prefix_world, _prefix_stage, _adjust_world, _adjust_stage))
    };

    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }

    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;
    ENGINE_RECORD(AnalyticsV2Settings, (), (_useLog, _useStageAutoFunnel, _autoFunnelLastStage, _stageSetting))
};

}  // namespace Varnolt::Core::AnalyticsV2
