#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "host/phone/phone.h"
#include "support/temp_folder.h"

// A real engine on a data folder of its own, with the baked assets. A test fails if it leaves a logged error untaken.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override;

    // Called for every start: set scenes, services, the screen size.
    virtual void Configure(engine::EngineConfig& /*config*/) {}

    void StartApp();
    void Restart() { StartApp(); }

    // Frames of 1/60 s.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return engine::GameObject::Create("object").AddComponent<T>(std::forward<Args>(args)...);
    }

    // The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    // Whether any line so far holds that text.
    bool Logged(std::string_view text) const;

    TempFolder folder;
    // English, region US, pictures in `folder / "pictures"`; links are recorded, not opened. It outlasts a restart.
    host::Phone phone{host::Options::InFolder(folder.Path())};
    std::vector<engine::LogLine> log;
    std::unique_ptr<engine::Engine> app;

private:
    std::size_t linesTaken = 0;
};
