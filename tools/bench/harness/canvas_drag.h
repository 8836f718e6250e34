#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

#include "bench/harness/stage.h"
#include "studio/save/studio_save_data.h"

namespace bench {

using CanvasChange = std::function<void(GameStudio::StudioSaveData&)>;

// Opens the studio on a full canvas with photos from that folder and every saved doll, once `change` has been made to
// the canvas, and waits until every picture has been drawn once.
void OpenFullStudio(Stage& stage, const TempFolder& photos, const CanvasChange& change = {});

// Opens the studio on a canvas that holds only a bubble of that kind, scale and text in the middle of the screen, once
// `change` has been made to the canvas, and waits past the consent's toast.
void OpenWithOneBubble(Stage& stage, int index, float scale, const std::string& text, const CanvasChange& change = {});

// Takes hold of what lies in the middle of the studio's screen and drags it round a circle: the median of 121 frames,
// or nothing when nothing was taken hold of.
std::optional<double> MedianDragFrame(Stage& stage);

// A frame while dragging what lies in the middle of that full canvas, against the four layers.
void CompareDragOnFullCanvas(benchmark::State& state, const CanvasChange& change = {});

}  // namespace bench
