#pragma once

#include <map>

#include "engine/platform/reporting/game_analytics.h"
#include "host/reporting/journaled.h"

namespace host {

class GameAnalyticsStandIn : public Journaled<engine::GameAnalytics> {
public:
    using Journaled::Journaled;

    void UseAppVersionAsBuild() override { Note("UseAppVersionAsBuild"); }
    void Initialize() override { Note("Initialize"); }
    void SubscribeToAdImpressions() override { Note("SubscribeToAdImpressions"); }
    void SetCustomDimension01(std::string_view value) override { Note("SetCustomDimension01", {{"value", value}}); }

    void SendAdEvent(const AdEvent& event) override;
    void SendDesignEvent(std::string_view id, std::optional<float> value) override;
    void SendProgressionEvent(Progression status, const std::vector<std::string>& parts,
                              std::optional<int> score) override;
    void SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) override;
    void SendBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                           std::string_view cartType) override;

    void StartTimer(std::string_view key) override;
    void PauseTimer(std::string_view key) override;
    void ResumeTimer(std::string_view key) override;
    std::int64_t StopTimer(std::string_view key) override;

private:
    struct Timer {
        double Elapsed() const;

        double banked = 0;
        std::optional<double> runningSince;
    };
    Timer* FindTimer(std::string_view key);

    std::map<std::string, Timer> timers;
};

}  // namespace host
