#include <gmock/gmock.h>

#include <thread>

#include "ads/ad_manager.h"
#include "app/data/web_setting.h"
#include "app/statics/data_base.h"
#include "boot/app_start_up.h"
#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/product_analytics.h"
#include "engine/scene/scene.h"
#include "support/build_settings.h"
#include "support/journey.h"
#include "support/records.h"
#include "support/service_calls.h"

namespace {
using engine::Log;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Varnolt::Core::App;
using Varnolt::Core::AppStartUp;
using Lines = std::vector<std::string>;

class StartUp : public Journey {
protected:
    // The extra frames let work that follows initialisation finish before a test looks at the
    // calls.
    void Initialize() {
        player.Until(App::IsInitialized, "the app to start");
        RunFrames(5);
    }

    template <class Interface, class StandIn>
    static StandIn& Replace() {
        const auto service = std::make_shared<StandIn>();
        engine::Static<engine::Services>().Provide<Interface>(service);
        return *service;
    }

    ServiceCalls calls;
};

struct KeptAttribution : engine::Attribution {
    void Start(const Config& given) override { config = given; }
    void SendEvent(std::string_view) override {}
    void SendRevenueEvent(std::string_view, double, std::string_view) override {}
    void SendAdRevenue(const AdRevenue&) override {}
    // Stays empty until the service is started, which is how a test tells a service that never
    // started from one started without a secret.
    std::optional<Config> config;
};

struct SlowDependencies : engine::ProductAnalytics {
    // Keeps the callback instead of answering, so the test decides when the answer comes, on which
    // thread, or that it never comes.
    void CheckAndFixDependencies(std::function<void(engine::DependencyStatus)> given) override { answer = given; }
    void LogEvent(std::string_view, const engine::EventParameters&) override {}
    std::function<void(engine::DependencyStatus)> answer;
};

TEST_F(StartUp, TheServicesComeUpInOrder) {
    ChangeBuildSettings(
        [](auto& build) { build._dev = false, build._adjust = "app-token", build._adjust_secret = "(1, 2, 3, 4, 5)"; });
    Initialize();
    const Lines expected{
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
        "adjust.Start environment='Production' logLevel='Error' sendInBackground=true eventBuffering=false "
        "openDeferredDeepLinks=true hasAppSecret=true",
        "social.Initialize",
        "social.ReportActivation",
        engine::Format("bidding.SetApplicationInfo storePageUrl='{}/store/apps/details?id={}'",
                       WebSetting()["store"].AsString(), engine::Application::Identifier()),
        "social.SetAdvertiserTracking enabled=true",
        "gameanalytics.UseAppVersionAsBuild",
        "gameanalytics.Initialize",
        "gameanalytics.SubscribeToAdImpressions",
        records::Sent(records::FirstOpenToken()),
        "gameanalytics.SetCustomDimension01 value='NEW'",
        "firebase.CheckAndFixDependencies",
    };
    // The whole list is compared, so an extra, missing or reordered call fails.
    EXPECT_EQ(calls.Take(), expected);
    EXPECT_TRUE(Varnolt::Statics::DataBase::Initialized());
    EXPECT_TRUE(Varnolt::Ads::AdManager::IsInterstitialReady());
}

TEST_F(StartUp, AttributionNeedsATokenAndTakesOnlyAWholeSecret) {
    const auto start = [this](std::string token, std::string secret) {
        Restart();
        auto& service = Replace<engine::Attribution, KeptAttribution>();
        ChangeBuildSettings([&](auto& build) { build._adjust = token, build._adjust_secret = secret; });
        Initialize();
        return service.config;
    };
    // A token of one character does not start the service, while one of two does.
    EXPECT_FALSE(start("x", ""));
    // Spaces, brackets and a minus sign are accepted. 9000000000 does not fit in 32 bits, so it
    // shows that values are read as 64-bit numbers.
    EXPECT_EQ(start("xy", " (1, -2,3 , 4, 9000000000)").value().appSecret,
              (std::array<std::int64_t, 5>{1, -2, 3, 4, 9000000000}));
    // Too few or too many values, a word, or a number beyond 64 bits drops the whole secret, but
    // the service still starts.
    for (const char* secret : {"", "1,2,3,4", "1,2,3,4,5,6", "1,2,x,4,5", "1,2,3,4,99999999999999999999"})
        EXPECT_FALSE(start("xy", secret).value().appSecret) << secret;
}

TEST_F(StartUp, GoesOnWithoutItsTables) {
    // The start-up object has to exist before its parser factory can be taken away, and
    // initialisation must not have used the factory yet.
    RunFrames();
    engine::FindObjectOfType<AppStartUp>()->makeParser = nullptr;
    Initialize();
    EXPECT_EQ(TakeErrors(), Lines{"Varnolt.Statics.Parser is null"});
    EXPECT_FALSE(Varnolt::Statics::DataBase::Initialized());
}

TEST_F(StartUp, OnlyAReleaseBuildWithoutTheSwitchDropsPlainLines) {
    for (const auto& [dev, switchedOn] : {std::pair{false, false}, {true, false}, {false, true}}) {
        Restart();
        ChangeBuildSettings([dev = dev, switchedOn = switchedOn](auto& build) {
            build._dev = dev, build._isOnDebugLogAtReleaseMode = switchedOn;
        });
        RunFrames();
        // Either switch is enough to keep plain lines; with both off the filter lets through
        // nothing milder than an error.
        EXPECT_EQ(Log::Filter(), dev || switchedOn ? engine::LogType::Log : engine::LogType::Error);
    }
}

TEST_F(StartUp, ErrorsReachTheCrashReporterOnceEvenBesideASecondAppObject) {
    MakeDevelopmentBuild();
    Initialize();
    const engine::Ref<AppStartUp> second = Spawn<AppStartUp>();
    // Discards the calls made during start-up, so that only the lines written below are judged.
    calls.Take();
    Log::Warning("a warning");
    Log::Write(engine::LogType::Assert, "an assert");
    Log::Error("an error");
    RunFrames(20);
    // One entry means that the warning and the assert were not forwarded and that the second
    // object did not report the error again.
    EXPECT_THAT(calls.Take(), ElementsAre(StartsWith("crash.Log text='an error")));
    // The duplicate removes itself, and the app that was already running must survive that.
    EXPECT_FALSE(second);
    EXPECT_TRUE(App::IsInitialized());
    TakeErrors();
}

TEST_F(StartUp, AFailedDependencyCheckIsLoggedOnTheMainThread) {
    auto& firebase = Replace<engine::ProductAnalytics, SlowDependencies>();
    Initialize();
    // Joining at once means the callback has finished on the other thread before the next check.
    // Nothing may be logged until the main thread runs a frame.
    std::jthread(firebase.answer, engine::DependencyStatus::UnavailableDisabled).join();
    EXPECT_EQ(TakeErrors(), Lines{});
    RunFrames();
    EXPECT_EQ(TakeErrors(), Lines{"Could not resolve all Firebase dependencies UnavailableDisabled"});
    EXPECT_EQ(calls.Take("crash").size(), 1U);

    const auto unanswered = App::Coroutine(AppStartUp::InitFirebase());
    RunSeconds(14.9);
    EXPECT_TRUE(unanswered.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(unanswered.IsRunning());
}

TEST_F(StartUp, AReturnIsReportedAfterFiveSecondsAndBringsAnAdOnlyWhenSwitchedOn) {
    // Drops earlier calls first, so the result holds only what this pause and return caused.
    const auto returnAfter = [this](double seconds) {
        calls.Take();
        app->Pause();
        app->Resume(seconds);
        return calls.Take();
    };
    const Lines activation{"social.ReportActivation"};
    RunFrames(6);
    // Even a long absence is ignored until the app has initialised.
    EXPECT_EQ(returnAfter(200), Lines{}) << "during start-up";
    Initialize();
    // Both limits are exclusive: 5 seconds away reports nothing and 6 does, while 90 brings no ad
    // and 91 does, once pause ads are switched on.
    EXPECT_EQ(returnAfter(5), Lines{});
    EXPECT_EQ(returnAfter(6), activation);
    EXPECT_EQ(returnAfter(91), activation);
    Varnolt::Ads::AdManager::SetEnablePauseAd(true);
    EXPECT_EQ(returnAfter(90), activation);
    EXPECT_THAT(returnAfter(91), Contains(HasSubstr("'paused'")));
    EXPECT_TRUE(IsShown("ad.close"));
}

}  // namespace
