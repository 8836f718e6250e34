#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Replaces the list with what the screen shows now, from the back up to and including that layer.
void CollectScreen(DrawList& list, SortingLayer frontmost);

}  // namespace engine
