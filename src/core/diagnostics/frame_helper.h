#pragma once

#include <functional>

#include "engine/base/event.h"

// A frame-rate meter with an overlay.
namespace Varnolt::Util::FrameHelper {

// Starts the meter, which then runs to the end of the app. A later call may switch averaging on or off, but the
// window keeps the length that it was first given.
void Init(bool useAvg = false, int avgCount = 10);
// Forgets the current, lowest and highest rates.
void Clear();

// The listeners hear of the average whenever it has moved by 1 or more.
engine::ListenerId AddOnChangeFrameListener(engine::Owner owner, std::function<void(float)> listener);
void RemoveOnChangeFrameListener(engine::ListenerId listener);
void RemoveallOnChangeFrameListeners();

bool Visible();
void SetVisible(bool visible);

// Of the last frame alone.
float FPS();
float MinFPS();
float MaxFPS();
float AvgFPS();
// The average last announced.
float OldAvgFPS();
// True once a whole window has passed.
bool ValidAvgFPS();

}  // namespace Varnolt::Util::FrameHelper
