#include <gmock/gmock.h>

#include "fuzz/text_play.h"
#include "support/cases.h"
#include "support/engine_test.h"

namespace {

using KeptBubbleTexts = EngineTest;

// Inputs kept from fuzzing bubble text, played as the harness plays them: a field, then steps of typing, pasting,
// composing, keys and taps. The field keeps what it promises after every step, and its text comes back from the
// canvas as it was stored.
TEST_F(KeptBubbleTexts, KeepTheFieldsPromisesAndComeBackAsStored) {
    const auto cases = Cases("bubble-text");
    ASSERT_GE(cases.size(), 20U);
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(fuzz::PlayText(input), testing::IsEmpty());
    }
}

}  // namespace
