#pragma once

#include <string>

#include "engine/render/camera.h"

namespace Varnolt::Util::ScreenShotUtil {

// Writes a square PNG of what the camera sees, or of its target as it stands if it has one, and leaves the camera
// without a target. A bad argument logs an error; a failure of the file system throws.
void SaveScene(std::string folder, std::string fileName, engine::Ref<engine::Camera> camera, int outputSize);

}  // namespace Varnolt::Util::ScreenShotUtil
