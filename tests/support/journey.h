#pragma once

#include "drive/driver.h"
#include "support/engine_test.h"

// The whole game from its first scene, and a player. What the player cannot do ends the test, saying why.
class Journey : public EngineTest {
protected:
    struct Handset {
        engine::Vector2Int screen = host::Options().screen;
        std::string language = host::Options().language;
        std::string region = host::Options().region;
    };

    // Restarts on another phone, with the same data. Before the first frame, it makes that the first start.
    void UseHandset(const Handset& chosen);

    // An override must call this.
    void Configure(engine::EngineConfig& config) override;

    // That component of a target, once the player could press it.
    template <class T>
    T& Await(std::string_view target) {
        T* component = player.Until(target).GetComponentInChildren<T>();
        if (!component) throw drive::Failure(std::string(target) + " has no such component");
        return *component;
    }

    // Whether an active object matches now.
    static bool IsShown(std::string_view target) { return drive::Find(target) != nullptr; }

    drive::Driver player{phone, app};

private:
    Handset handset;
};
