#include <gmock/gmock.h>

#include <climits>

#include "core/containers/buffered_value.h"
#include "core/containers/point_tree.h"
#include "core/math/math_util.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;
using Containers = EngineTest;

TEST(MathUtil, RemappingHoldsTheEndsAndStepsOverAnEmptyRange) {
    struct Case {
        float a, b, factor, expected;
    };
    for (const auto [a, b, factor, expected] :
         {Case{0, 10, 5, 150}, {0, 10, -3, 100}, {0, 10, 12, 200}, {10, 0, 2.5, 175}, {4, 4, 3, 100}, {4, 4, 4, 200}}) {
        EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(a, b, factor, 100, 200), expected) << a << " " << factor;
    }
}

TEST(MathUtil, IntegersAreCutWrappedAndNeverOverflow) {
    using namespace MathUtil;
    EXPECT_EQ(Lerp(10, 0, 0.55F), 4);
    EXPECT_EQ(Lerp(10.0, 0.0, 0.25), 7.5);
    EXPECT_EQ(Lerp(INT_MIN, INT_MAX, 2.0F), INT_MAX);
    EXPECT_EQ(Lerp(INT64_MIN, INT64_MAX, 0.5), 0);
    EXPECT_EQ(Repeat(-1, 5, false), 4);
    EXPECT_EQ(Repeat(7, 5, true), 3);
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_TRUE(std::isnan(Clamp01(NAN)));
    int whole = 0;
    float fractional = 0;
    EXPECT_EQ(DivRem(-7, 2, whole), -3);
    EXPECT_EQ(whole, -1);
    EXPECT_EQ(DivRem(-7.0F, 2.0F, fractional), -4);
    EXPECT_EQ(fractional, 1);
}

TEST(VectorExtensions, WorkComponentByComponent) {
    using namespace VectorExtensions;
    EXPECT_EQ(Remainder(Vector2(-7, 7), Vector2(2)), Vector2(-1, 1));
    Vector3Int rest;
    EXPECT_EQ(DivRem(Vector3Int(-7, 7, 9), Vector3Int(2, 2, 3), rest), Vector3Int(-3, 3, 3));
    EXPECT_EQ(rest, Vector3Int(-1, 1, 0));
    EXPECT_EQ(Clamp01(Vector4(NAN, -1, 0.5, 2)), Vector4(0, 0, 0.5, 1));
    EXPECT_EQ(Clamp(Vector2(0, 9), Vector2(5), Vector2(3)), Vector2(5, 3));
    EXPECT_EQ(SqrDistance(Vector3(1, 2, 3), Vector3()), 14);
    EXPECT_EQ(MathUtil::Calc_Bezier({16, 0, 0}, {0, 16, 0}, {0, 0, 16}, 0.25), Vector3(9, 6, 1));
    EXPECT_EQ(CalcBezier({64, 0, 0}, {0, 64, 0}, {0, 0, 64}, {0, 0, 640}, 0.25), Vector3(27, 27, 19));
}

// 0 when nothing is found.
int Nearby(const Quadtree::PointTree<int>& tree, Vector2 pos) {
    int found = -1;
    const bool isFound = tree.TryGetNearby(pos, found);
    EXPECT_EQ(isFound, found != 0);
    return found;
}

TEST_F(Containers, TheTreeSearchesOnlyTheCellOfTheQuery) {
    Quadtree::PointTree<int> tree({0, 0}, {8, 8}, 3);
    tree.Add(1, {0.5, 1});
    tree.Add(2, {1.5, 1});
    tree.Add(3, {2.1, 2.1});
    tree.Add(4, {0, 0});
    EXPECT_EQ(Nearby(tree, {1.9, 1.9}), 2);
    EXPECT_EQ(Nearby(tree, {1, 1}), 1);
    EXPECT_EQ(Nearby(tree, {-1, -1}), 4);
    EXPECT_EQ(Nearby(tree, {-3, 3}), 0);
    EXPECT_EQ(Nearby(tree, {9, 9}), 0);

    tree.Add(1, {1.9, 1.9});
    tree.Add(1, {-3, 3});
    EXPECT_EQ(Nearby(tree, {0.5, 1}), 2);
    tree.Remove(1);
    EXPECT_EQ(Nearby(tree, {1.9, 1.9}), 2);
    EXPECT_EQ(Nearby(tree, {-3, 3}), 0);

    tree.Add(5, {5, 0});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("pos: (5.0, 0.0)")));
}

TEST_F(Containers, AClearedTreeIsAnEmptyOne) {
    Quadtree::PointTree<int> tree({0, 0}, {8, 8}, 3);
    tree.Add(1, {1, 1});
    tree.Clear();
    tree.Remove(1);
    EXPECT_EQ(Nearby(tree, {1, 1}), 0);
    tree.Add(2, {1, 1});
    EXPECT_EQ(Nearby(tree, {1, 1}), 2);
}

TEST_F(Containers, ABufferedValueNotesOnlyRealChanges) {
    EXPECT_FALSE(BufferedValue<int>().IsChanged());
    BufferedValue<int> value(5);
    EXPECT_TRUE(value.IsChanged());
    EXPECT_EQ(value.Confirm(), 5);
    value.SetValue(5);
    EXPECT_EQ(value.ToString(), "5, False");
    value.SetValue(6);
    EXPECT_EQ(value.ToString(), "6, True");
}

}  // namespace
