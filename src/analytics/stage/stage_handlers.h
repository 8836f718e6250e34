#pragma once

#include <string>

#include "analytics/stage/stage_event_handler.h"
#include "engine/base/time.h"

// In a build without the analytics settings these go by the defaults of a new record.
namespace Varnolt::Core::AnalyticsV2::Handlers {

class StageEventHandler_GameAnalytics : public IStageEventHandler {
protected:
    void Handle(const StageReport& report) override;
};

// Sends nothing until the social service is up. An end carries its duration when it matches the last start.
class StageEventHandler_Firebase : public IStageEventHandler {
protected:
    void Handle(const StageReport& report) override;

private:
    void SendStartEvent(const std::string& world, const std::string& stage, const std::string& stateName);
    void SendEndEvent(const std::string& world, const std::string& stage, const std::string& stateName,
                      bool success) const;

    engine::WallTime _startTime = engine::Time::Now();
    std::string _lastWorld, _lastStage, _lastStateName;
};

// Reports the starts and completions that have a token.
class StageEventHandler_Adjust : public IStageEventHandler {
protected:
    void Handle(const StageReport& report) override;
};

// Reports the first stages as the steps of a tutorial.
class StageEventHandler_Funnel : public IStageEventHandler {
protected:
    void Handle(const StageReport& report) override;
};

class StageEventHandler_Dummy : public IStageEventHandler {
protected:
    void Handle(const StageReport& report) override;
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
