#pragma once

#include <string>

#include "drive/driver.h"
#include "studio/save/studio_save_data.h"

// Ways into the studio, for tests and benchmarks. What is stored shows when the studio next opens.
namespace studio_setup {

// From the app's start, agreeing to the terms if they are asked, until the saved canvas is back.
void Open(drive::Driver& player);
// From any point on the way to the studio.
void AwaitRestore(drive::Driver& player);

// A dressed doll; each number gives another outfit.
CharacterData Outfit(int number);
// Replaces the saved dolls with the outfits 0, 1, 2 and so on.
void StoreDolls(int count);
void StoreCanvas(const GameStudio::StudioSaveData& canvas);

// Writes a colourful JPEG, and returns its path.
std::string WritePhoto(const std::string& path, int width, int height);
// Every pool full, at the sizes that new objects have, turned a little and spread over the screen, with all three
// layers in use. The frames hold that photo, and a doll lies on top.
GameStudio::StudioSaveData FullCanvas(const std::string& photo);

}  // namespace studio_setup
