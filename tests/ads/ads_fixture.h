/*
 * Runs the real ad and analytics code against an ad service made of lists and events.
 * ScriptedMediation notes what it is told and does nothing by itself: loads, closes, rewards and
 * failures happen when a test raises them. AdsTest registers that service, brings the layers up in
 * StartAds, and collects three streams: calls to the service, reports to the analytics back ends,
 * and answers to callbacks. The Take methods return what has gathered and clear it, so the order
 * in which a test takes things matters.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "ads/ad_manager.h"
#include "ads/ads_helper.h"
#include "analytics/analytics_sender.h"
#include "app/framework/app.h"
#include "app/statics/data_base.h"
#include "app/user/user.h"
#include "engine/base/format.h"
#include "engine/platform/ad_mediation.h"
#include "support/build_settings.h"
#include "support/engine_test.h"
#include "support/service_calls.h"

using Lines = std::vector<std::string>;

// An ad service that notes each call, and whose events the test raises.
class ScriptedMediation : public engine::AdMediation {
public:
    void SetSdkKey(std::string_view key) override { Note("SetSdkKey {}", key); }
    void Initialize() override { Note("Initialize"); }
    void SetVerboseLogging(bool on) override { Note("SetVerboseLogging {}", on); }
    void SetHasUserConsent(bool value) override { Note("SetHasUserConsent {}", value); }
    void SetIsAgeRestrictedUser(bool value) override { Note("SetIsAgeRestrictedUser {}", value); }
    void SetDoNotSell(bool value) override { Note("SetDoNotSell {}", value); }
    void OpenDebugger() override { Note("OpenDebugger"); }
    // Only noted. An ad becomes ready through Fill, so a test decides when, or whether, a load
    // succeeds.
    void Load(FullScreen format, std::string_view) override { Note("Load {}", engine::EnumName(format)); }
    bool IsReady(FullScreen format, std::string_view) const override { return ready.contains(format); }
    void Show(FullScreen format, std::string_view, std::string_view placement) override {
        // One filled ad serves one show; the next needs another Fill.
        ready.erase(format);
        Note("Show {} {}", engine::EnumName(format), placement);
    }
    void CreateBanner(std::string_view, BannerPosition place) override {
        Note("CreateBanner {}", engine::EnumName(place));
    }
    void SetBannerBackground(std::string_view, engine::Color) override { Note("SetBannerBackground"); }
    void ShowBanner(std::string_view) override { Note("ShowBanner"); }
    void HideBanner(std::string_view) override { Note("HideBanner"); }
    void DestroyBanner(std::string_view) override { Note("DestroyBanner"); }

    void Fill(FullScreen format) {
        // Marked ready before the event, because a handler may ask IsReady and show the ad from
        // inside it.
        ready.insert(format);
        Of(format).loaded.Raise("unit", {});
    }
    void FailLoad(FullScreen format) { Of(format).loadFailed.Raise("unit", {ErrorCode::NoFill, "none"}); }
    // Does not touch `ready`: Show has already used the ad up by the time its display can fail.
    void FailDisplay(FullScreen format) { Of(format).displayFailed.Raise("unit", {ErrorCode::NotReady, "gone"}); }
    void Display(FullScreen format) { Of(format).displayed.Raise("unit", {}); }
    void Pay(FullScreen format) { Of(format).revenuePaid.Raise("unit", {"Net", "unit", "spot", "slot", 0.25}); }
    void Close(FullScreen format) { Of(format).hidden.Raise("unit", {}); }
    void GiveReward() { rewarded.rewardReceived.Raise("unit", {"gift", 1}); }

    // Hands over the calls and leaves an empty list behind.
    Lines Take() { return std::exchange(calls, {}); }

private:
    Events& Of(FullScreen format) { return format == FullScreen::Rewarded ? rewarded : interstitial; }
    template <class... Args>
    void Note(fmt::format_string<Args...> pattern, Args&&... args) {
        calls.push_back(engine::Format(pattern, std::forward<Args>(args)...));
    }

    Lines calls;
    std::set<FullScreen> ready;
};

// The real ad and analytics layers on an app object, with the gate open unless a test says otherwise.
class AdsTest : public EngineTest {
protected:
    using AdManager = Varnolt::Ads::AdManager;
    using AdsHelper = Varnolt::Tidepost::Ads::AdsHelper;
    using Placement = AdsHelper::Interstitial::EPlacement;
    using Code = AdManager::Code;
    using enum engine::AdMediation::FullScreen;

    void Configure(engine::EngineConfig& config) override {
        // The test keeps a share of the service, so that it can raise events on the very object
        // the engine calls.
        service = std::make_shared<ScriptedMediation>();
        config.services.Provide<engine::AdMediation>(service);
    }

    // Ends past the first cool-down, with no ad loaded and the calls so far forgotten.
    void StartAds(const std::map<std::string, std::string>& remoteConfig = {}) {
        // The gate is opened first, so that a test's own settings come later and can close it
        // again with IS_ON "0".
        SetRemoteConfig({{"IS_ON", "1"}});
        SetRemoteConfig(remoteConfig);
        Spawn<Varnolt::Core::App>();
        Varnolt::Core::User::Init();
        AdManager::Init();
        Varnolt::Core::AnalyticsV2::AnalyticsSender::Init();
        // The first loads are requested in answer to this event, so it must come before the calls
        // are put aside in `startCalls`.
        service->initialized.Raise();
        startCalls = service->Take();
        // Six seconds away end the first cool-down; the reports up to here are then dropped, so a
        // test starts with empty lists.
        Away(6);
        reports.Take();
    }

    // Feeds one setting at a time, as a table whose first row gives the column type and whose
    // second holds the pair. Keys from earlier calls stay in force. The text goes into the JSON
    // unescaped, so values must not contain quotes or backslashes.
    static void SetRemoteConfig(const std::map<std::string, std::string>& values) {
        for (const auto& [key, value] : values) {
            Varnolt::Statics::DataBase::Parse<Varnolt::Statics::RemoteConfig>(
                engine::Format(R"([{{"key": "string"}}, {{"key": "{}", "value": "{}"}}])", key, value));
        }
    }

    void Away(double seconds) {
        app->Pause();
        app->Resume(seconds);
    }

    // The funnel events since the last call, without their common beginning.
    Lines TakeFunnel() {
        // The prefix ends behind the opening quote, so the search for the closing one has to start
        // there: "…event='ADFN_ISC_10_CALL'" becomes "10_CALL".
        constexpr std::string_view kPrefix = "firebase.LogEvent event='ADFN_ISC_";
        Lines steps = reports.Take(kPrefix);
        for (std::string& step : steps)
            step = step.substr(kPrefix.size(), step.find('\'', kPrefix.size()) - kPrefix.size());
        return steps;
    }

    // A callback that adds its name and its answer to `answers`.
    auto Answer(std::string name) {
        // Fits callbacks with no argument, a bool or a Code, and yields "done", "ad yes" or "video
        // TIME_OUT". The name is copied, but the fixture is held by pointer, so the callback must
        // not run after the test has ended.
        return [this, name]<class... Result>(Result... result) {
            answers.push_back(name);
            ((answers.back() += " " + Spell(result)), ...);
        };
    }
    Lines TakeAnswers() { return std::exchange(answers, {}); }

    // How the interstitial requests since the last call were reported: "start lobby", "show lobby", "fail_show lobby".
    Lines TakeOutcomes() {
        // Leaves out the action 'prompt', which reports the wish for an ad before it has passed
        // the gate.
        static const std::regex kOutcome(
            R"(event='ad_interstitial' action='(start|show|fail_show)' placement='([^']*)')");
        Lines outcomes;
        for (const std::string& line : reports.Take("firebase.LogEvent event='ad_interstitial'")) {
            std::smatch match;
            if (std::regex_search(line, match, kOutcome)) outcomes.push_back(match[1].str() + " " + match[2].str());
        }
        return outcomes;
    }
    // Counts without clearing, so a test compares totals.
    long Warnings() const {
        return std::ranges::count_if(log,
                                     [](const engine::LogLine& line) { return line.type == engine::LogType::Warning; });
    }

    std::shared_ptr<ScriptedMediation> service;
    ServiceCalls reports;
    Lines startCalls;

private:
    static std::string Spell(bool answer) { return answer ? "yes" : "no"; }
    static std::string Spell(Code answer) { return engine::EnumName(answer); }

    Lines answers;
};
