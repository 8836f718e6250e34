/*
 * Brings the app up in two stages and then stays on as a listener. Awake prepares the user, the
 * log filter, the frame rate and the error forwarding; Start runs a coroutine that starts the
 * services in a fixed order, giving up frames along the way. The initialized flag is raised before
 * the Firebase check, so a slow check does not hold back code that waits for the flag. Later, log
 * lines and pause events arrive as callbacks and use the state set up here.
 */
#include "boot/app_start_up.h"

#include <atomic>

#include "ads/ad_manager.h"
#include "ads/waiting.h"
#include "analytics/analytics_sender.h"
#include "app/audio/audio_manager.h"
#include "app/framework/build_setting.h"
#include "app/framework/slack_logger.h"
#include "app/statics/data_base.h"
#include "app/statics/helper.h"
#include "app/user/user.h"
#include "boot/attribution_start.h"
#include "engine/base/format.h"
#include "engine/base/main_thread.h"
#include "engine/platform/application.h"
#include "engine/platform/reporting/crash_reporter.h"
#include "engine/platform/reporting/product_analytics.h"
#include "engine/platform/reporting/social_service.h"

namespace Varnolt::Core {
namespace {
using Ads::AdManager;
using AnalyticsV2::AnalyticsSender;
using BuildTools::BuildSetting;
using engine::Log;
using engine::LogType;
using engine::NextFrame;
using engine::Service;

constexpr int kFrameRate = 60;
constexpr float kDependencyWait = 15;
// In seconds away: after the first a return is a new activation, after the second it may bring an ad.
constexpr double kShortPause = 5, kLongPause = 90;

engine::SocialService& Social() {
    return Service<engine::SocialService>();
}
}  // namespace

void AppStartUp::Awake() {
    User::Init();
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) Log::SetFilter(LogType::Error);
    _isInitialized = false;
    engine::Application::SetTargetFrameRate(kFrameRate);
    App::Awake();
    // Only the singleton subscribes. A second instance listening to the same log stream would
    // report each error again.
    if (IsTheSingleton()) InitErrorSender();
}

void AppStartUp::InitErrorSender() {
    // In other builds no Slack logger is made here, which is why LogMessageReceiver tests _slack
    // before using it.
    if (BuildSetting::IS_DEV()) {
        const auto& device = Service<engine::Device>();
        _slack = std::make_shared<SlackLogger>();
        _slack->SetupAdditionalData("Device Name", device.name);
        _slack->SetupAdditionalData("Device Model", device.model);
        _slack->SetupAdditionalData("Operating System", device.operatingSystem);
    }
    Log::Stream().Add(
        this, [this](const engine::LogLine& line) { LogMessageReceiver(line.message, line.stackTrace, line.type); });
}

void AppStartUp::LogMessageReceiver(std::string_view message, std::string_view stackTrace, LogType type) {
    // Warnings and plain messages stop here and reach neither the crash reporter nor Slack.
    if (type != LogType::Error && type != LogType::Exception) return;
    Service<engine::CrashReporter>().Log(engine::Format("{}{}", message, stackTrace));
    if (_slack) _slack->SendToRemote(message, stackTrace);
}

void AppStartUp::Start() {
    if (IsTheSingleton()) StartCoroutine(StartServices());
}

engine::Routine AppStartUp::StartServices() {
    RegistDontDestroy();
    co_yield NextFrame{};
    StartAttribution();
    co_yield NextFrame{};
    StartSocialService();
    co_yield NextFrame{};
    LoadStaticTables();
    Core::Audio::AudioManager::Init(64, 64, 32);
    co_yield NextFrame{};
    AdManager::Init();
    co_yield NextFrame{};
    // This comes three frames after StartSocialService. If the service has not finished
    // initializing by then, the step is skipped.
    if (Social().IsInitialized()) Social().SetAdvertiserTracking(true);
    co_yield NextFrame{};
    co_yield NextFrame{};
    AnalyticsSender::Init();
    co_yield NextFrame{};
    co_yield NextFrame{};
    // From here on OnApplicationPause acts on a return to the app. Before this, a return during
    // start-up is ignored.
    _isInitialized = true;
    co_yield NextFrame{};
    co_yield NextFrame{};
    co_yield InitFirebase();
}

void AppStartUp::StartSocialService() {
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(_initFB(), true)) return;
    if (Social().IsInitialized()) return Social().ReportActivation();
    // Initialization ends in a callback, and the activation is reported from there because it
    // needs a running service.
    Social().Initialize([] { Social().ReportActivation(); });
}

void AppStartUp::LoadStaticTables() const {
    if (!makeParser) return Log::Error("Varnolt.Statics.Parser is null");
    Statics::Helper::Init(makeParser());
    // The answer comes before Load returns, so there is nothing to wait for.
    Statics::Helper::Load([](bool isSuccess) {
        // After a failed load the tables stay unmarked, and StartServices carries on all the same.
        if (isSuccess) Statics::DataBase::SetInitialized();
    });
}

engine::Routine AppStartUp::InitFirebase() {
    // The answer may come on another thread, and after this routine has ended.
    const auto wait = std::make_shared<std::atomic<bool>>(true);
    // The callback holds its own share of the flag, so writing to it is valid even after the
    // routine has timed out. The main thread handle is fetched here, before any thread switch, and
    // the error is logged through it.
    Service<engine::ProductAnalytics>().CheckAndFixDependencies([wait, mainThread = engine::MainThread::Get()](
                                                                    engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            mainThread.Post([status] {
                Log::Error(engine::Format("Could not resolve all Firebase dependencies {0}", engine::EnumName(status)));
            });
        }
        *wait = false;
    });

    // The loop ends when the callback clears the flag or when 15 seconds of frame time are used
    // up, about 900 frames at 60 a second.
    for (float timer = kDependencyWait; *wait;) {
        timer -= engine::Time::DeltaTime();
        if (timer < 0) co_return;
        co_yield NextFrame{};
    }
    co_yield NextFrame{};
}

void AppStartUp::OnApplicationPause(bool paused) {
    if (paused) {
        _pausedTime = engine::Time::Now();
        return;
    }
    const double away = Ads::SecondsSince(_pausedTime);
    // The limits themselves still count as short. A return after 5 seconds does nothing, one after
    // 60 reports an activation, and one after 100 may also ask for an ad.
    if (away <= kShortPause || !_isInitialized) return;
    if (Social().IsInitialized()) Social().ReportActivation();
    if (!AdManager::EnablePauseAd() || away <= kLongPause) return;
    // The prompt is recorded before the ad is requested, so it is counted whatever the request
    // leads to.
    AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
    AdManager::ShowInterstitialByCondition(nullptr, "paused");
}

}  // namespace Varnolt::Core
