#include "host/reporting/reporting_stand_ins.h"

#include <thread>

#include "engine/base/format.h"
#include "engine/base/main_thread.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/crash_reporter.h"
#include "engine/platform/reporting/header_bidding.h"
#include "engine/platform/reporting/product_analytics.h"
#include "engine/platform/reporting/social_service.h"
#include "host/reporting/game_analytics_stand_in.h"
#include "host/reporting/journaled.h"

namespace host {
namespace {
using engine::EnumName;
using engine::Json;

class ProductAnalyticsStandIn : public Journaled<engine::ProductAnalytics> {
public:
    using Journaled::Journaled;

    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> answer) override {
        Note("CheckAndFixDependencies");
        check = std::jthread(std::move(answer), engine::DependencyStatus::Available);
    }

    void LogEvent(std::string_view name, const engine::EventParameters& parameters) override {
        Json::Object all{{"event", name}};
        for (const auto& [key, value] : parameters) {
            all.emplace_back(key, std::visit([](const auto& plain) { return Json(plain); }, value));
        }
        Note("LogEvent", all);
    }

private:
    std::jthread check;
};

class AttributionStandIn : public Journaled<engine::Attribution> {
public:
    using Journaled::Journaled;

    // The app's token and secret stay out of the journal.
    void Start(const Config& config) override {
        Note("Start", {{"environment", EnumName(config.environment)},
                       {"logLevel", EnumName(config.logLevel)},
                       {"sendInBackground", config.sendInBackground},
                       {"eventBuffering", config.eventBuffering},
                       {"openDeferredDeepLinks", config.openDeferredDeepLinks},
                       {"hasAppSecret", config.appSecret.has_value()}});
    }

    void SendEvent(std::string_view token) override { Note("SendEvent", {{"token", token}}); }

    void SendRevenueEvent(std::string_view token, double revenue, std::string_view currency) override {
        Note("SendRevenueEvent", {{"token", token}, {"revenue", revenue}, {"currency", currency}});
    }

    void SendAdRevenue(const AdRevenue& report) override {
        Note("SendAdRevenue", {{"source", report.source},
                               {"revenue", report.revenue},
                               {"currency", report.currency},
                               {"network", report.network},
                               {"unit", report.unit},
                               {"placement", report.placement}});
    }
};

class SecondAttributionStandIn : public Journaled<engine::SecondAttribution> {
public:
    using Journaled::Journaled;
    void SetTracking(bool allowed) override { Note("SetTracking", {{"allowed", allowed}}); }
};

class SocialStandIn : public Journaled<engine::SocialService> {
public:
    using Journaled::Journaled;

    void Initialize(engine::Action done) override {
        Note("Initialize");
        engine::MainThread::Get().Post([this, done = std::move(done)] {
            initialized = true;
            if (done) done();
        });
    }
    bool IsInitialized() const override { return initialized; }
    void ReportActivation() override { Note("ReportActivation"); }
    void SetAdvertiserTracking(bool enabled) override { Note("SetAdvertiserTracking", {{"enabled", enabled}}); }

private:
    bool initialized = false;
};

class CrashReporterStandIn : public Journaled<engine::CrashReporter> {
public:
    using Journaled::Journaled;
    void Log(std::string_view text) override { Note("Log", {{"text", text}}); }
};

class HeaderBiddingStandIn : public Journaled<engine::HeaderBidding> {
public:
    using Journaled::Journaled;
    void SetApplicationInfo(std::string_view storePageUrl) override {
        Note("SetApplicationInfo", {{"storePageUrl", storePageUrl}});
    }
};
}  // namespace

void ProvideReportingStandIns(engine::Services& services, const std::string& dataPath) {
    const auto journal = std::make_shared<EventJournal>(engine::Format("{}/{}", dataPath, EventJournal::kFileName));
    services.Provide<engine::ProductAnalytics>(std::make_shared<ProductAnalyticsStandIn>(journal, "firebase"));
    services.Provide<engine::GameAnalytics>(std::make_shared<GameAnalyticsStandIn>(journal, "gameanalytics"));
    services.Provide<engine::Attribution>(std::make_shared<AttributionStandIn>(journal, "adjust"));
    services.Provide<engine::SecondAttribution>(std::make_shared<SecondAttributionStandIn>(journal, "attribution2"));
    services.Provide<engine::SocialService>(std::make_shared<SocialStandIn>(journal, "social"));
    services.Provide<engine::CrashReporter>(std::make_shared<CrashReporterStandIn>(journal, "crash"));
    services.Provide<engine::HeaderBidding>(std::make_shared<HeaderBiddingStandIn>(journal, "bidding"));
}

}  // namespace host
