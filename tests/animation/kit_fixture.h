#pragma once

#include <gmock/gmock.h>

#include "../engine/ui/ui_fixture.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/tween/animation_curve.h"

MATCHER_P2(IsWithin, expected, tolerance, "") {
    for (int i = 0; i < expected.length(); ++i) *result_listener << arg[i] << " for " << expected[i] << "; ";
    return engine::Length(arg - expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 0.01F) {
    return IsWithin(engine::Vector3(x, y, z), tolerance);
}

inline auto IsAt(float x, float y) {
    return IsWithin(engine::Vector2(x, y), 0.01F);
}

class KitTest : public UiTest {
protected:
    // One frame of that length, up to a third of a second. Eighths and quarters add up without rounding.
    void Step(double seconds, int count = 1) {
        for (int i = 0; i < count; ++i) app->Step(seconds);
    }

    static engine::Transform& Node(engine::Vector3 position = {}) {
        engine::Transform& transform = engine::GameObject::Create("node").GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    // A straight line from 0 to `end`.
    static engine::AnimationCurvePtr Ramp(float end = 1) {
        return std::make_shared<engine::AnimationCurve>(
            std::vector<engine::Keyframe>{{0, 0, end, end}, {1, end, end, end}});
    }

    // Counts its calls in `done`.
    engine::Action CountDone() {
        return [this] { ++done; };
    }

    int done = 0;
};
