#pragma once

#include <optional>
#include <string_view>

#include "analytics/event_delegator.h"
#include "engine/platform/reporting/game_analytics.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// One operation and its arguments, for the length of the call. What its argument list lacks is absent.
struct StageReport {
    using Status = engine::GameAnalytics::Progression;

    // A world or a stage.
    struct Place {
        int id;
        std::optional<std::string_view> type = {};
    };

    // The six ways to name a stage.
    struct Where {
        using Text = std::string_view;
        Where(int stageId) : stage{stageId} {}
        Where(Text stageType, int stageId) : stage{stageId, stageType} {}
        Where(int worldId, int stageId, std::optional<Text> stateName = {})
            : world(Place{worldId}), stage{stageId}, stateName(stateName) {}
        Where(Text worldType, int worldId, Text stageType, int stageId, std::optional<Text> stateName = {})
            : world(Place{worldId, worldType}), stage{stageId, stageType}, stateName(stateName) {}

        std::optional<Place> world;
        Place stage;
        std::optional<Text> stateName;
    };

    Status status;
    Where where;
    std::optional<int> score = {};
};

// A back end sees all the operations through Handle.
class IStageEventHandler : public IEventHandler {
public:
    using Text = std::string_view;

    // These two take any of the argument lists of StageReport::Where.
    void StartStage(const auto&... where) { Handle({Status::Start, {where...}}); }
    void FailStage(const auto&... where) { Handle({Status::Fail, {where...}}); }

    void CompleteStage(int stageId, int score) { Complete({stageId}, score); }
    void CompleteStage(int worldId, int stageId, int score) { Complete({worldId, stageId}, score); }
    void CompleteStage(int worldId, int stageId, Text stateName, int score) {
        Complete({worldId, stageId, stateName}, score);
    }
    void CompleteStage(Text stageType, int stageId, int score) { Complete({stageType, stageId}, score); }
    void CompleteStage(Text worldType, int worldId, Text stageType, int stageId, int score) {
        Complete({worldType, worldId, stageType, stageId}, score);
    }
    void CompleteStage(Text worldType, int worldId, Text stageType, int stageId, Text stateName, int score) {
        Complete({worldType, worldId, stageType, stageId, stateName}, score);
    }

protected:
    using Status = StageReport::Status;
    virtual void Handle(const StageReport& report) = 0;

private:
    void Complete(const StageReport::Where& where, int score) { Handle({Status::Complete, where, score}); }
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
