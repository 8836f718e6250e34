#pragma once

namespace scenes {

// Adds the game's sound service with all its clips. It outlives the scene.
void AddSoundManager();

}  // namespace scenes
