#pragma once

#include "dressup/doll/character.h"
#include "dressup/doll/character_capture_camera.h"

namespace scenes {

// A bare doll, centred on a new child of `parent`, one unit to a pixel of its canvas. It draws on the Character layer.
Character& AddDoll(engine::GameObject& parent);

// The off-screen doll and camera that make the pictures of outfits.
CharacterCaptureCamera& AddCaptureCamera();

}  // namespace scenes
