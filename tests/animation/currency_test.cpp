/*
 * Tests the flight of currency icons and the counter that waits for them. The effector tests call
 * Play directly and record its two callbacks: the times of the first and last arrival, and the
 * finish. The counter tests go through a purse that announces its total to registered counters,
 * which turn a gain into a play and count up while the icons land. Icons, pool and counter all
 * advance with the frames, so the tests run frames or seconds between their checks.
 */
#include "animation/currency/currency_hud_base.h"
#include "currency_fixture.h"

using namespace engine;
using namespace Varnolt::UI;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

namespace {

class CurrencyEffect : public CurrencyTest {
protected:
    // The finish callback stores how many icons had arrived by then. A play of 12 that stores 12
    // has therefore finished after its last arrival, not before it.
    void Play(int count) {
        fx->Play(
            count, [this](float first, float last) { times.emplace_back(first, last); },
            [this] { arrivalsAtFinish.push_back(arrivals); }, nullptr);
    }

    std::vector<std::pair<float, float>> times;
    std::vector<int> arrivalsAtFinish;
};

TEST_F(CurrencyEffect, IconsRingTheSpreadPointFlyInAndFinishOnce) {
    fx->Init();
    Play(12);
    const auto coins = InPlay();
    ASSERT_EQ(coins.size(), 12);
    EXPECT_THAT(coins[0]->GetTransform().Position(), IsAt(600, 600, 0));
    // The times are reported once the icons have spread, which makes their arrival the signal that
    // the ring can be measured. The limit of 60 frames keeps a missing report from hanging the
    // test.
    for (int frame = 0; frame < 60 && times.empty(); ++frame) RunFrames();
    EXPECT_THAT(times, ElementsAre(Pair(FloatEq(0.3F), FloatEq(0.7F))));

    // Each spoke is compared with the one before it, and the first with the x axis. Cross and dot
    // product give atan2 a signed turn, so an icon placed backwards fails. The tolerances allow a
    // radius of 30 to 130 and a turn of about 18 to 40.5 degrees.
    Vector2 last{1, 0};
    for (const CurrencyParticle* coin : coins) {
        const Vector2 spoke = Vector2(coin->GetTransform().Position()) - Vector2(600);
        EXPECT_NEAR(Length(spoke), 80, 50.01);
        const float turn = std::atan2(last.x * spoke.y - last.y * spoke.x, last.x * spoke.x + last.y * spoke.y);
        EXPECT_NEAR(turn * kRad2Deg, 29.25, 11.26);
        last = spoke;
    }
    // Just short of the last arrival at 0.7, so at least one icon is still in play and close to
    // the absorb point.
    RunSeconds(0.68);
    ASSERT_FALSE(InPlay().empty());
    EXPECT_THAT(InPlay()[0]->GetTransform().Position(), IsAt(200, 2000, 0, 10));
    EXPECT_TRUE(arrivalsAtFinish.empty());
    RunSeconds(1);
    EXPECT_THAT(arrivalsAtFinish, ElementsAre(12));
    EXPECT_EQ(coins[0]->Alpha(), 0);
}

TEST_F(CurrencyEffect, ThePoolGrowsInStepsUpToItsLimit) {
    fx->Init();
    // Plays overlap, as no frame runs between them. 30 more icons need 130 and find a pool of 150;
    // 130 more need 260 and find 300. The last 60 would need 320, so at the limit of 300 only 40
    // of them fly.
    for (const auto& [asked, pool, used] :
         {std::array{100, 100, 100}, {30, 150, 130}, {130, 300, 260}, {60, 300, 300}}) {
        Play(asked);
        EXPECT_EQ(fx->_particleList.size(), pool);
        EXPECT_EQ(InPlay().size(), used);
    }
    // One play asks for nothing and the other meets a pool with no free particle. Together they
    // give one immediate report of zero times and one finish; the earlier plays have reported
    // nothing, since no frame has run.
    Play(0);
    Play(1);
    EXPECT_THAT(times, ElementsAre(Pair(0, 0)));
    EXPECT_THAT(arrivalsAtFinish, ElementsAre(0));
}

TEST_F(CurrencyEffect, HidingEndsPlaysAndMissingPartsAreOnlyWarnedOf) {
    fx->Init();
    // Leaves a hole in the pool, which Play has to step over to find its five particles and which
    // the second Init has to fill again.
    DestroyImmediate(fx->_particleList[1]->Object());
    fx->_absorb_CenterPoint = nullptr;
    Play(5);
    EXPECT_EQ(InPlay().size(), 5);
    fx->HideAllParticle();
    RunSeconds(2);
    EXPECT_TRUE(InPlay().empty() && times.empty() && arrivalsAtFinish.empty() && arrivals == 0);
    EXPECT_TRUE(Logged("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!"));
    EXPECT_TRUE(Logged("[CurrencyEffector - HideAllParticle] fx's ParticleList[1] is null !"));
    fx->Init();
    EXPECT_EQ(std::ranges::count(fx->_particleList, nullptr), 0);
    EXPECT_EQ(fx->_particleList.size(), 100);
}

struct Purse {
    void Announce(int value) {
        // The total is set before the listeners run, so one that reads it back gets the new value.
        // Listeners must not register or unregister during the loop, which walks the live vector.
        total = value;
        for (const auto& listener : listeners) listener(value);
    }

    int total = 100;
    std::vector<CurrencyHUDBase::ValueCallback> listeners;
};

struct CoinCounter : CurrencyHUDBase {
    explicit CoinCounter(Purse& purse) : purse(purse) {}

    void _OnTeardown() override {}
    void _OnBegin() override {}
    void _OnAbsorbParticle() override { ++reactions; }
    void PlayHaptic() override { ++pulses; }
    void RegistEvent(ValueCallback callback) override { purse.listeners.push_back(callback); }
    void UnregistEvent(ValueCallback callback) override { std::erase(purse.listeners, callback); }
    void _ApplyValue_ForUI(int value) override { shown = value; }
    int GetCurrencyValue_FromUserData() override { return purse.total; }

    Purse& purse;
    int shown = -1, reactions = 0, pulses = 0;
};

class Counter : public CurrencyTest {
protected:
    CoinCounter& Add(Ref<CurrencyEffector> effect) {
        GameObject& object = root->AddChild("counter");
        // Held inactive until every reference is set, because enabling the counter makes it
        // register and read the purse.
        object.SetActive(false);
        auto& counter = object.AddComponent<CoinCounter>(purse);
        counter._fx = effect;
        counter._valueTMP = object.AddComponent<Text>();
        counter._iconAnim = object.AddChild("icon").AddComponent<AnimationPlayer>();
        counter._iconAnim->scale = AnimationCurve({{0, 1.5F}, {0.2F, 1}});
        object.SetActive(true);
        RunFrames();
        return counter;
    }

    Purse purse;
};

TEST_F(Counter, AGainCountsUpFromTheFirstArrivalToTheLast) {
    CoinCounter& counter = Add(fx);
    purse.Announce(200);
    for (int frame = 0; frame < 120 && arrivals == 0; ++frame) {
        EXPECT_EQ(counter.shown, 100);
        RunFrames();
    }
    // Arrivals run from 0.3 to 0.7 seconds, a span of 0.4, so 0.2 after the first one the counter
    // is halfway from 100 to 200.
    RunSeconds(0.2);
    EXPECT_NEAR(counter.shown, 150, 10);
    EXPECT_GT(counter._iconAnim->GetTransform().LocalScale().x, 1);
    RunSeconds(0.5);
    EXPECT_EQ(counter._valueTMP->GetText(), "200");
    EXPECT_EQ(counter.reactions, 30);
    // Far fewer pulses than the 30 reactions: haptics do not follow every icon.
    EXPECT_NEAR(counter.pulses, 4, 1);
    EXPECT_EQ(counter._iconAnim->GetTransform().LocalScale().x, 1);
}

TEST_F(Counter, TheGainDecidesHowManyIconsFly) {
    CoinCounter& counter = Add(fx);
    for (const auto& [gain, icons] : {std::pair(1, 1), {10, 8}, {37, 30}, {100, 30}}) {
        // Returns the counter to the purse's 100 and ends the previous icons, so that InPlay
        // counts those of one gain.
        counter.Refresh(true);
        counter.Refresh(100 + gain, false);
        EXPECT_EQ(InPlay().size(), icons);
    }
    counter.Refresh(true);
    counter._maxFxMaxCountPerObtain = counter._minFxMaxCountPerObtain = 0;
    counter.Refresh(105, false);
    RunSeconds(0.3);
    EXPECT_EQ(counter.shown, 105) << "with no icon to wait for";
}

TEST_F(Counter, ALossShowsAtOnceBesideAPendingGain) {
    CoinCounter& counter = Add(nullptr);
    counter.Refresh(150, false);
    counter.Refresh(120, false);
    // The gain of 50 is still pending, so 100 is shown. The loss from 150 to 120 is taken from
    // that at once, which gives 70. The next loss of 110 would go below zero and stops at 0.
    EXPECT_EQ(counter.shown, 70);
    counter.Refresh(10, false);
    EXPECT_EQ(counter.shown, 0);
    counter.Refresh(40, false);
    RunSeconds(0.3);
    EXPECT_EQ(counter.shown, 40);
    EXPECT_GT(counter.pulses, 0);
}

TEST_F(Counter, OnlyTheLastEnabledAnimatesAndAFrameRefreshesOnce) {
    CoinCounter &older = Add(nullptr), &newer = Add(nullptr);
    purse.Announce(150);
    purse.Announce(160);
    // The second announcement falls in the same frame and is not taken up, so the older counter
    // stays at 150. RefreshAll still gets through in that frame.
    EXPECT_EQ(older.shown, 150);
    EXPECT_EQ(newer.shown, 100);
    CurrencyHUDBase::RefreshAll(typeid(CoinCounter), 170, true);
    EXPECT_EQ(older.shown, 170);

    newer.Object().SetActive(false);
    EXPECT_EQ(purse.listeners.size(), 1);
    newer.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(newer.shown, 160) << "enabling drops the stopped gains";
}

}  // namespace
