#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

namespace engine {

// Plays a clip once, in game time.
class AnimationPlayer : public Component {
public:
    // The object's local scale, by the second.
    AnimationCurve scale;

    bool IsPlaying() const { return playing; }
    // A clip that is playing plays on.
    void Play() { playing = true; }
    // Also rewinds.
    void Stop() {
        playing = false;
        time = 0;
    }

protected:
    void Update() override {
        if (!playing || scale.Keys().empty()) return Stop();
        time += Time::DeltaTime();
        GetTransform().SetLocalScale(Vector3(scale.Evaluate(time)));
        if (time >= scale.EndTime()) Stop();
    }

private:
    bool playing = false;
    float time = 0;
};

}  // namespace engine
