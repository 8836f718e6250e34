#pragma once

#include <memory>

#include "bench/harness/bare_window.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace bench {

// An app on a data folder of its own, shown in a window of 540 x 960, for timing real frames. One at a time.
class Stage {
    TempFolder folder;
    BareWindow window;

public:
    // With none, the game's own scenes.
    Stage();
    explicit Stage(engine::Catalog catalog);

    // Runs and draws one frame, changed or not, waits for the last pixel, and returns the milliseconds it all took.
    // Feed `app` the frame's input first.
    double Frame();
    // Draws the last frame if it has changed, as the desktop's window does, and says whether it did.
    bool Show();
    // The slowest of that many.
    double WorstFrame(int count);

    host::Phone phone{host::Options::InFolder(folder.Path())};
    std::unique_ptr<engine::Engine> app;
    // For getting to what is to be timed. Its frames draw nothing.
    drive::Driver player{phone, app};
};

}  // namespace bench
