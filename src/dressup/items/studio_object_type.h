/*
 * Numbers the studio's object kinds from BACKGROUND at 0 to NONE at 7; reordering them would
 * change what stored numbers mean.
 */
#pragma once

#include "engine/base/describe.h"

namespace GameStudio {

// Stored as its number.
enum class StudioObjectType { BACKGROUND, PATTERN, TOPDECO, STICKER, SPEECH_BUBBLE, CHARACTER_IMAGE, FRAME, NONE };
ENGINE_ENUM(StudioObjectType, BACKGROUND, PATTERN, TOPDECO, STICKER, SPEECH_BUBBLE, CHARACTER_IMAGE, FRAME, NONE)

}  // namespace GameStudio
