/*
 * Saves a camera's picture as a PNG file. SaveScene checks its arguments, renders if the camera
 * has no target yet, reads the target into a square texture and writes the encoded pixels. A bad
 * argument ends it through Fail, which only logs.
 */
#include "core/textures/screen_shot_util.h"

#include <filesystem>
#include <stdexcept>

#include "core/textures/texture_scale_util.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Varnolt::Util::ScreenShotUtil {
namespace {

// Smaller pictures are resampled to their own size, which softens them slightly.
constexpr int kSharpFrom = 1024;

void Fail(const std::string& reason) {
    engine::Log::Error("[ScreenShotUtil.SaveScene] " + reason);
}

}  // namespace

void SaveScene(std::string folder, std::string fileName, engine::Ref<engine::Camera> camera, int outputSize) {
    if (folder.empty()) return Fail("폴더 경로가 정상적이지 않습니다.");
    // The folder is made before the later checks, so a call refused for its file name or camera
    // still leaves it behind.
    std::filesystem::create_directories(folder);
    if (folder.ends_with('/')) folder.pop_back();
    if (fileName.empty()) return Fail("파일 이름이 지정되지 않았습니다.");
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    if (!camera) return Fail("카메라가 지정되지 않았습니다.");
    if (outputSize <= 0) return Fail("outputSize 가 정상적이지 않습니다.");

    if (!camera->targetTexture) {
        camera->targetTexture = std::make_shared<engine::RenderTexture>(outputSize, outputSize);
        camera->Render();
    }
    const auto texture = std::make_shared<engine::Texture>(engine::Bitmap(outputSize, outputSize));
    // The exchange takes the target off the camera before the file is written, so even a failed
    // write leaves the camera without one.
    texture->Patch(0, 0, std::exchange(camera->targetTexture, nullptr)->Read());
    if (outputSize < kSharpFrom) TextureScaleUtil::ChangeScale(texture, outputSize, outputSize);

    const std::string path = folder + "/" + fileName;
    if (!engine::files::Write(path, engine::EncodePng(texture->Pixels())))
        throw std::runtime_error("Cannot write " + path);
    engine::Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}  // namespace Varnolt::Util::ScreenShotUtil
