#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "drive/targets.h"
#include "engine/engine.h"
#include "host/phone/phone.h"

namespace drive {

// A target's centre, or a place in screen pixels.
using Point = std::variant<std::string, engine::Vector2>;

// Plays an app through the real input path, in frames of 1/60 s, so a covered or hidden control cannot be tapped.
// A target is an object's name or a component's class name, with "#N" for the Nth active match from 0, top row first,
// left to right. What cannot be done throws Failure.
class Driver {
public:
    // How long a target is waited for, in seconds of game time.
    static constexpr int kPatience = 30;

    // The app may be replaced between calls.
    Driver(host::Phone& phone, const std::unique_ptr<engine::Engine>& app) : phone(phone), app(app) {}

    void Tap(const Point& point);
    void Press(const Point& point);
    // Takes ten frames.
    void Move(const Point& point);
    void Release();
    void Drag(const Point& from, const Point& to);

    // Into the focused field.
    void Type(std::string_view text);
    void PressKey(engine::Key key);
    void Back() { PressKey(engine::Key::Escape); }
    // Pauses the app, and resumes it that much later.
    void Away(double seconds);

    // One frame, or none once the app has asked to quit.
    void Step();
    void Wait(double seconds);
    // Scrolls the target into view and waits until a press on its centre would reach it or a child of it. For a target
    // with nothing in it that takes presses, being active is enough.
    engine::GameObject& Until(std::string_view target);
    // `awaited` ends the failure's "still waiting for ...".
    void Until(const std::function<bool()>& isMet, std::string_view awaited);

    // Both wait for the photo picker to open.
    void Pick(const std::string& file);
    void CancelPick();

    // How the phone and the ad service answer from now on.
    void GrantPermissions(bool grant);
    void FillAds(bool fill);

    // A PNG of the screen, with what the host draws.
    static void Shot(const std::string& file);
    // The progress store's value, whatever its type.
    static std::optional<std::string> Store(std::string_view key);

private:
    void RequireRunning() const;
    void Feed(engine::InputEvent event);
    engine::GameObject& Reach(std::string_view target, bool mustTakePresses);
    engine::Vector2 Locate(const Point& point);
    void AnswerPick(std::optional<std::string> path);

    host::Phone& phone;
    const std::unique_ptr<engine::Engine>& app;
};

}  // namespace drive
