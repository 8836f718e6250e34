#pragma once

namespace bench {

// What the program `studio-tour` says on standard error once it has browsed the studio, once its bubbles have shown
// the text that `writing.h` gives, and once after the first trip to the customisation screen and back and after the
// last. After each it waits for a line on its input.
inline constexpr const char *kStudioBrowsed = "browsed", *kTextWritten = "written", *kFirstTripDone = "first trip",
                            *kTripsDone = "all trips";
inline constexpr int kMoreTrips = 50;
inline constexpr int kSavedDolls = 20;
inline constexpr int kHanCharactersWritten = 3000;

}  // namespace bench
