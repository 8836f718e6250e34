/*
 * Times only the frame that draws a new text; making and setting the text happen before the clock
 * starts.
 */
#include "bench/harness/first_look.h"

#include "bench/harness/floors.h"

namespace bench {

double MedianFirstLook(Stage& stage, engine::Text& text, const std::function<std::string()>& show) {
    return Median(5, [&] {
        text.SetText(show());
        const double milliseconds = stage.Frame();
        stage.WorstFrame(5);
        return milliseconds;
    });
}

}  // namespace bench
