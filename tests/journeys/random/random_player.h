#pragma once

#include <map>
#include <optional>
#include <set>

#include "journeys/random/dice.h"
#include "journeys/random/photo_shelf.h"
#include "journeys/random/trail.h"
#include "journeys/random/view.h"
#include "support/journey.h"

// Plays the whole game by chance, and waits for nothing. The same seed gives the same run.
class RandomPlayer : public Journey {
protected:
    explicit RandomPlayer(std::uint64_t seed) : trail(seed), dice(seed) {}

    // One gesture, key or event of the phone. Throws drive::Failure when it finds the game at fault.
    void Act();
    // Closes whatever is open, as a patient player would, and sees the plain studio answer. Throws if it cannot.
    void ReturnToStudio();
    // Throws if the dolls or the canvas come back changed.
    void ExpectARestartToKeepEverything();

    void Configure(engine::EngineConfig& config) override;

    Trail trail;
    // For how many actions each screen was up.
    std::map<std::string_view, int> screensSeen;

private:
    using Vector2 = engine::Vector2;
    struct Spot {
        std::string name;
        Vector2 point;
    };
    // For that many actions, that control is tapped whenever it can be.
    struct Spree {
        std::string control;
        int actions = 0;
    };

    // Choosing: random_player.cpp
    void DoSomething(const View& view);
    Spot ChooseSpot(const View& view);
    static int Rarity(std::string_view control);
    Spot AnySpot();
    std::optional<Spot> SpotOn(const View& view, std::string_view name);
    void Frames(int count, double seconds = 0);
    void Draw();

    // The hand and the keys: gestures.cpp
    void Press(Vector2 point);
    void Release();
    void Stroke(std::string_view verb, const Spot& from, Vector2 to, int steps);
    void Tap(const Spot& spot);
    void TapControl(const View& view) { Tap(ChooseSpot(view)); }
    void TapAnywhere(const View& /*view*/) { Tap(AnySpot()); }
    void BeginSpree(const View& view);
    void Drag(const View& view);
    void Fling(const View& view);
    void TurnHandle(const View& view);
    void Hold(const View& view);
    void TurnWheel(const View& view);
    void Type(const View& view);
    void PressAnyKey(const View& view);
    void Back(const View& view);

    // The phone: phone_events.cpp
    void Idle(const View& view);
    void GoAway(const View& view);
    void LoseFocus(const View& view);
    void SwitchPermissions(const View& view);
    void SwitchAds(const View& view);
    void DisturbPhotos(const View& view);
    void AnswerPicker();
    void StartAgain(const View& view);
    void Install();
    void FillDollList();

    Dice dice;
    PhotoShelf photos{phone.options.pictures};
    std::map<std::string, int, std::less<>> timesChosen;
    Spree spree;
    bool pointerDown = false;
};
