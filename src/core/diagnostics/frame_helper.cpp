/*
 * Measures the frame rate and draws it as text. Init stores the settings in the shared State and
 * creates one _Comp, whose Update derives the current, lowest and highest rates and, if wanted,
 * feeds a ring whose mean goes to the listeners. OnGUI draws from the same State through the
 * public getters. Since settings and results live there and not in the component, the getters and
 * setters need no component to exist.
 */
#include "core/diagnostics/frame_helper.h"

#include <limits>
#include <vector>

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/text/overlay.h"

namespace Varnolt::Util::FrameHelper {
namespace {

using engine::Color;
using engine::Screen;

struct State {
    bool WantsAverage() const { return _useAvg && _avgCount > 0; }

    engine::Ref<engine::Component> _comp;
    bool _useAvg = false;
    int _avgCount = 0;
    engine::Event<float> _onChangeFrameAction;
    bool visible = false, validAvgFps = false;
    // The minimum starts at the largest float, so the first measured rate replaces it.
    float fps = 0, minFps = std::numeric_limits<float>::max(), maxFps = 0, avgFps = 0, oldAvgFps = 0;
};

State& Meter() {
    return engine::Static<State>();
}

class _Comp : public engine::Overlay {
    void Start() override { BuildRingIfWanted(); }

    void Update() override {
        const float seconds = engine::Time::UnscaledDeltaTime();
        if (seconds <= 0) return;  // an infinite rate would spoil the running sum for good
        State& meter = Meter();
        meter.fps = 1 / seconds;
        meter.maxFps = std::max(meter.maxFps, meter.fps);
        meter.minFps = std::min(meter.minFps, meter.fps);
        BuildRingIfWanted();
        if (meter.WantsAverage()) Average(meter);
    }

    // Also called on each measured frame, since a later Init may turn averaging on. WantsAverage
    // demands a positive count, so Average never meets a ring of size 0.
    void BuildRingIfWanted() {
        if (_avgFpsList.empty() && Meter().WantsAverage()) _avgFpsList.resize(Meter()._avgCount);
    }

    void Average(State& meter) {
        // The slot's old rate leaves the sum as the new one enters, so no loop over the window is
        // needed. Slots start at 0, which makes early averages low: with 10 slots, three frames at
        // 60 give 180 / 10 = 18.
        _sumFps -= std::exchange(_avgFpsList[_avgIndex], meter.fps);
        _sumFps += meter.fps;
        meter.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
        _avgIndex = (_avgIndex + 1) % _avgFpsList.size();

        // Back at index 0, the ring is full for the first time. The extremes seen while it filled
        // are dropped, and this average becomes the baseline without being announced.
        if (_avgIndex == 0 && !meter.validAvgFps) {
            Clear();
            meter.validAvgFps = true;
            meter.oldAvgFps = meter.avgFps;
        }
        if (meter.validAvgFps && std::abs(meter.oldAvgFps - meter.avgFps) >= 1) {
            // Stored before the event, so a listener that calls OldAvgFPS gets the rate it is
            // being told.
            meter.oldAvgFps = meter.avgFps;
            meter._onChangeFrameAction.Raise(meter.avgFps);
        }
    }

    void OnGUI() override {
        if (!Visible()) return;
        constexpr float kMargin = 15, kFontSize = 30;
        const engine::Vector2 screen = Screen::Size();
        const engine::Rect safe = Screen::SafeArea();
        // Starts the text below the strip above the safe area: if the screen is 2400 high and the
        // area ends at 2300, y is 15 + 100 = 115.
        float y = kMargin + (engine::Approximately(safe.height, screen.y) ? 0 : screen.y - safe.Max().y);
        const auto line = [&](float rate, const char* caption, Color color) {
            const auto rounded = static_cast<float>(std::nearbyint(rate * 10.0) / 10);
            Label({kMargin, y, 0.1F * screen.x, 0.02F * screen.y},
                  engine::Culture::Current().ToString(rounded) + caption, kFontSize, color);
            y += 0.0225F * screen.y;
        };
        if (_avgFpsList.empty()) {
            line(FPS(), " FPS", Color::Black());
        } else {
            line(AvgFPS(), " FPS (AVG)", Color::Hex(0xffff00));
        }
        line(MinFPS(), " FPS (MIN)", Color::Hex(0xff0000));
        line(MaxFPS(), " FPS (MAX)", Color::Hex(0x00ff00));
    }

    std::vector<float> _avgFpsList;  // a ring; empty until averaging is first wanted
    std::size_t _avgIndex = 0;
    float _sumFps = 0;
};

}  // namespace

void Init(bool useAvg, int avgCount) {
    State& meter = Meter();
    meter._useAvg = useAvg;
    meter._avgCount = avgCount;
    // The settings stored above still reach the running component, which reads them as it updates.
    // After a failed creation _comp is null, so another call tries again.
    if (meter._comp) return;

    engine::GameObject* object = nullptr;
    try {
        object = &engine::GameObject::Create("[FrameHelper]");
        engine::DontDestroyOnLoad(*object);
        meter._comp = object->AddComponent<_Comp>();
    } catch (const std::exception&) {
        engine::Log::Error(object ? "[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다."
                                  : "[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
    }
}

// The ring, the average and its validity stay, so averaging goes on undisturbed.
void Clear() {
    Meter().fps = Meter().maxFps = 0;
    Meter().minFps = 300;
}

engine::ListenerId AddOnChangeFrameListener(engine::Owner owner, std::function<void(float)> listener) {
    return Meter()._onChangeFrameAction.Add(std::move(owner), std::move(listener));
}

void RemoveOnChangeFrameListener(engine::ListenerId listener) {
    Meter()._onChangeFrameAction.Remove(listener);
}

void RemoveallOnChangeFrameListeners() {
    Meter()._onChangeFrameAction.Clear();
}

bool Visible() {
    return Meter().visible;
}

void SetVisible(bool visible) {
    Meter().visible = visible;
}

float FPS() {
    return Meter().fps;
}

float MinFPS() {
    return Meter().minFps;
}

float MaxFPS() {
    return Meter().maxFps;
}

float AvgFPS() {
    return Meter().avgFps;
}

float OldAvgFPS() {
    return Meter().oldAvgFps;
}

bool ValidAvgFPS() {
    return Meter().validAvgFps;
}

}  // namespace Varnolt::Util::FrameHelper
