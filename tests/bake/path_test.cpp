/*
 * Checks parsed path data by the geometry it yields, namely its box, length and points along it,
 * and checks that malformed data throws.
 */
#include "bake/art/path.h"

#include <gtest/gtest.h>

#include "bake/base/error.h"

namespace bake {
namespace {

TEST(Path, EveryCommandLandsWhereSvgPutsIt) {
    for (const auto& [data, expected] :
         std::vector<std::pair<std::string, Box>>{{"m10 10 20 0v30h-25z l-5-5", {5, 5, 25, 35}},
                                                  {"M0 0Q10 20 20 0T40 0", {0, -10, 40, 20}},
                                                  {"M0 0c0 40 20 40 20 0s20-40 20 0", {0, -30, 40, 60}},
                                                  {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},
                                                  {"M0 0a1 2 0 0020 0", {0, 0, 20, 20}},
                                                  {"M10 0A10 10 0 1 1 0 10", {0, 0, 20, 20}},
                                                  {"M10 0A10 10 0 0 0 0 10", {0, 0, 10, 10}}}) {
        // Half a unit comes off each side before comparing. In the first case z returns to 10,10,
        // so the last line ends at 5,5 and the box runs from there to 30,40.
        const Box bounds = Bounds(ParsePath(data)).Grown(-0.5);
        for (const auto field : {&Box::x, &Box::y, &Box::width, &Box::height}) {
            EXPECT_NEAR(bounds.*field, expected.*field, 0.1) << data;
        }
    }
    for (const char* data : {"", "L1 2", "M1", "M1 2C3 4", "M1 2X", "M1 2L3 4Z5", "5"}) {
        EXPECT_THROW(ParsePath(data), Error) << data;
    }
}

TEST(Path, AHalfBecomesOneContourFromWhicheverEndItWasDrawn) {
    for (const char* data : {"M0 0L30 40", "M30 40L0 0"}) {
        const Path whole = Symmetric(ParsePath(data), 30, false);
        ASSERT_EQ(whole.size(), 1U);
        EXPECT_NEAR(Length(whole[0]), 100, 0.01);
        // The half is 50 long and is mirrored at x = 30. Three quarters of 100 is 25 past the peak
        // at 30,40, which is 45,20. The sign of the normal would flip if the contour ran the other
        // way.
        const auto stations = Stations(whole[0], 4);
        EXPECT_NEAR(stations[3].at.x, 45, 0.01);
        EXPECT_NEAR(stations[3].normal.y, 0.6, 0.01);
    }
}

}  // namespace
}  // namespace bake
