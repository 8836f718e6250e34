/*
 * Places the buttons anew in each late update, one after the other, at the free spot nearest to
 * their homes. The spots tried are combinations of a few x and y positions derived from the home
 * and from the edges of the taken areas. A placed button becomes a taken area itself, so the order
 * of the list is the order of priority.
 */
#include "studio/editing/reachable_buttons.h"

#include <limits>

#include "engine/platform/application.h"

namespace GameStudio {
using namespace engine;

namespace {

// The best place for a square of that radius is level with `home`, or against an edge, on each axis.
Vector2 NearestFreePlace(Vector2 home, float radius, const std::vector<Rect>& taken) {
    constexpr float kGap = 1;
    std::vector<float> stops[2];
    for (int axis = 0; axis < 2; ++axis) {
        stops[axis].push_back(home[axis]);
        for (const Rect& area : taken) {
            // With home x 500, radius 50 and an area from 450 to 700, the stops are 500, 399 and
            // 751.
            stops[axis].push_back(area.Min()[axis] - radius - kGap);
            stops[axis].push_back(area.Max()[axis] + radius + kGap);
        }
        // Keeps the whole button on the screen. A stop moved by this may lie over an area again,
        // which the overlap test below catches.
        for (float& stop : stops[axis]) stop = std::max(radius, std::min(stop, Screen::Size()[axis] - radius));
    }

    // Stays the answer when no combination is free, even if home itself is covered or off the
    // screen.
    Vector2 best = home;
    float nearest = std::numeric_limits<float>::max();
    for (const float x : stops[0]) {
        for (const float y : stops[1]) {
            const Vector2 place(x, y);
            const float distance = Length(place - home);
            const Rect square = Rect::FromCorners(place - radius, place + radius);
            const auto overlaps = [&square](const Rect& area) { return !area.Intersection(square).IsEmpty(); };
            // The cheap distance test comes first; at equal distance the place found earlier
            // stays.
            if (distance >= nearest || std::ranges::any_of(taken, overlaps)) continue;
            best = place;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace

void ReachableButtons::LateUpdate() {
    std::vector<Rect> taken;
    for (const auto& obstacle : obstacles) {
        if (obstacle->Object().ActiveInHierarchy()) taken.push_back(obstacle->WorldBounds());
    }
    for (const auto& [button, home] : buttons) {
        // Half the width serves both axes, so a button is treated as a square.
        const float radius = button->Size().x / 2;
        const Vector2 place = NearestFreePlace(Vector2(home->Position()), radius, taken);
        button->SetPosition({place, 0});
        button->SetRotation({});
        taken.push_back(Rect::FromCorners(place - radius, place + radius));
    }
}

}  // namespace GameStudio
