#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_sender.h"
#include "app/framework/build_setting.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"
#include "support/service_calls.h"

// The real handlers over the desktop's stand-ins, with the shipped settings.
class AnalyticsTest : public EngineTest {
protected:
    using Sender = Varnolt::Core::AnalyticsV2::AnalyticsSender;
    using Calls = std::vector<std::string>;

    // Starts the layer and forgets the calls of its start.
    void StartLayer() {
        Sender::Init();
        calls.Take();
    }
    static void MakeDevelopmentBuild() {
        engine::Resources::OverrideText(Varnolt::BuildTools::BuildSetting::kPath, R"({"_dev": true})");
    }

    ServiceCalls calls;
};
