#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

// What the components that read and write the player's pictures have in common.
namespace GameStudio::storage {

bool IsGranted(std::string_view permission);
// Ends at once if the permission is granted; otherwise asks, and ends when the player is back from the question.
engine::Routine Ask(std::string_view permission);
engine::Routine UntilFocused();
// Where a refused permission can be granted. A failure is only logged.
void OpenAppSetting();

// Writes a file named after the app and the time into the device's screenshots folder, calls `written`, and tells the
// media scanner. A failure is logged, and neither follows.
void WriteScreenshot(std::string_view bytes, std::string_view extension, const engine::Action& written = {});

// "file:///" and the path, for each PNG and JPEG of the device. A failure is logged and ends the list.
std::vector<std::string> GetAllGalleryImagePaths();

}  // namespace GameStudio::storage
