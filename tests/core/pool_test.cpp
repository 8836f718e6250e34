#include <gmock/gmock.h>

#include "core/pool/object_pool.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using testing::ElementsAre;
using testing::HasSubstr;
using Pools = EngineTest;

// Its items are the numbers from 1 on.
struct NumberPool : PoolBase<int> {
    explicit NumberPool(int capacity)
        : PoolBase(
              std::make_shared<int>(0), [](const Item& last) { return std::make_shared<int>(++*last); },
              [this](const Item& item) { Tell("x", item); }) {
        Fill(capacity);
    }

    void OnGenerate(const Item& item) override { Tell("new", item); }
    void OnGet(const Item& item) override { Tell("get", item); }
    void OnReturn(const Item& item) override { Tell("back", item); }
    void OnTerminate(const Item& item) override { Tell("end", item); }
    void Tell(const std::string& moment, const Item& item) {
        story += moment + std::to_string(*item) + " ";
        if (failing.find(moment) != std::string::npos) throw std::runtime_error(moment + " failed");
    }
    std::string Story() { return std::exchange(story, ""); }

    using PoolBase::GetOptimalCapacity;
    std::string story, failing;
};

TEST_F(Pools, ItemsAreReusedLastFirstAndMadeOnlyWhenThereIsRoom) {
    NumberPool pool(2);
    EXPECT_EQ(pool.Story(), "new1 back1 new2 back2 ");
    const auto first = pool.Get(), second = pool.Get();
    EXPECT_EQ(pool.Get(false), nullptr);
    pool.Get();
    EXPECT_EQ(pool.Capacity(), 3);
    pool.Return(second);
    pool.Return(second);
    pool.Return(std::make_shared<int>(9));
    pool.Return(nullptr);
    pool.Terminate(first);
    EXPECT_EQ(pool.Story(), "get2 get1 new3 get3 back1 back2 end2 x2 ");
    EXPECT_TRUE(pool.Contains(second) && !pool.Contains(first));

    pool.Prepare(2, false);
    pool.Clear(true);
    EXPECT_EQ(pool.Story(), "back3 end3 x3 end1 x1 ");
    EXPECT_EQ(pool.EmptyCount(), 3);
}

TEST_F(Pools, ShrinkingDropsOnlyInactiveItems) {
    NumberPool pool(6);
    pool.Get();
    pool.Get();
    pool.Story();
    pool.Resize(1);
    pool.Prepare(std::numeric_limits<int>::max());
    EXPECT_TRUE(Logged("Resize : capacity greater than Limit(2147483647/2147483591)"));
    EXPECT_EQ(pool.Capacity(), 6);
    pool.Resize(4);
    pool.ReturnAll();
    EXPECT_EQ(pool.Story(), "end3 x3 end4 x4 back6 back5 ");
    EXPECT_THROW(pool.Resize(-1), std::out_of_range);
    EXPECT_EQ(NumberPool::GetOptimalCapacity(0), 4);
    EXPECT_EQ(NumberPool::GetOptimalCapacity(9), 16);
    EXPECT_EQ(NumberPool::GetOptimalCapacity((1 << 30) + 1), NumberPool::Limit);

    std::vector<int> shelf;
    for (auto items = pool.GetInactives(); items.MoveNext();) shelf.push_back(*items.Current());
    EXPECT_THAT(shelf, ElementsAre(1, 2, 6, 5));
    auto stale = pool.GetActives();
    pool.Get();
    EXPECT_THROW(stale.MoveNext(), std::logic_error);
}

TEST_F(Pools, OnlyErrorsOfGettingAndReturningReachTheCaller) {
    NumberPool pool(0);
    pool.failing = "new end";
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.Story(), "new1 end1 x1 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("new failed"), HasSubstr("end failed")));
    pool.failing = "get";
    EXPECT_THROW(pool.Get(), std::runtime_error);
}

struct Spark : engine::Component, IPoolObject {
    void OnGet() override { Object().SetActive(true); }
    bool dressed = false;
};

TEST_F(Pools, AnObjectPoolHidesReturnedCopiesAndDestroysTerminatedOnes) {
    const engine::Template spark{"spark", [](engine::GameObject& root) { root.AddComponent<Spark>(); }};
    engine::Transform& parent = engine::GameObject::Create("parent").GetTransform();
    EXPECT_THROW(ObjectPool<Spark>(spark, ObjectPool<Spark>::PoolBase::Generator(), 1), std::invalid_argument);
    ObjectPool<Spark> pool(
        spark, &parent, [](const auto& item) { item->dressed = true; }, 3);
    ASSERT_EQ(parent.ChildCount(), 3);
    EXPECT_FALSE(parent.Find("spark")->Object().ActiveSelf());

    const engine::Ref<Spark> item = pool.Get();
    EXPECT_TRUE(item->dressed && item->Object().ActiveSelf());
    item->OwnPool()->Return(item.Get());
    EXPECT_FALSE(item->Object().ActiveSelf());
    pool.Terminate(item);
    EXPECT_FALSE(item->OwnPool());
    RunFrames();
    EXPECT_FALSE(item);

    const engine::Ref<Spark> lost = pool.Get(), alsoLost = pool.Get();
    engine::Destroy(parent.Object());
    RunFrames();
    pool.Terminate(lost);
    EXPECT_TRUE(!pool.Contains(lost) && pool.Contains(alsoLost));
}

TEST_F(Pools, AnItemDestroyedWhileInactiveIsForgottenAndItsPlaceMadeAgain) {
    const engine::Template spark{"spark", [](engine::GameObject& root) { root.AddComponent<Spark>(); }};
    engine::Transform& parent = engine::GameObject::Create("parent").GetTransform();
    ObjectPool<Spark> pool(spark, &parent, 2);
    const engine::Ref<Spark> below = pool.Get(), top = pool.Get();
    pool.Return(below);
    pool.Return(top);
    engine::Destroy(top->Object());
    RunFrames();

    const engine::Ref<Spark> first = pool.Get(false), second = pool.Get(false);
    EXPECT_EQ(first, below);
    ASSERT_TRUE(second);
    EXPECT_NE(second, below);
    EXPECT_TRUE(second->Object().ActiveSelf());
    EXPECT_FALSE(pool.Contains(top));
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(parent.ChildCount(), 2);

    pool.ReturnAll();
    engine::Destroy(parent.Object());
    RunFrames();
    EXPECT_TRUE(pool.Get());
    EXPECT_EQ(pool.Count(), 1);
}

}  // namespace
