#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using ResourcesTest = EngineTest;

// A sprite that the app lacks, whether its atlas has no such name, there is no such atlas or the path names none, is
// warned of the first time it is asked for, with its path; the caller goes on with nothing.
TEST_F(ResourcesTest, AMissingSpriteIsWarnedOfOnceForEachPath) {
    const auto warnings = [this] {
        std::vector<std::string> lines;
        for (const LogLine& line : log) {
            if (line.type == LogType::Warning) lines.push_back(line.message);
        }
        return lines;
    };
    ASSERT_TRUE(Resources::LoadSprite("UI/icon_star"));
    EXPECT_THAT(warnings(), testing::IsEmpty());
    for (int time = 0; time < 2; ++time) {
        for (const char* path : {"UI/no_such_icon", "Nowhere/icon_star", "icon_star"}) {
            EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        }
    }
    using testing::HasSubstr;
    EXPECT_THAT(warnings(), testing::UnorderedElementsAre(HasSubstr("'UI/no_such_icon'"),
                                                          HasSubstr("'Nowhere/icon_star'"), HasSubstr("'icon_star'")));
}

}  // namespace
