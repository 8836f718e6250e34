#pragma once

#include "app/popups/callback_result.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "studio/photos/device_storage.h"

namespace GameStudio {

// Saves an area of the screen to the gallery, once the app may write there.
class StudioScreenShotModule : public engine::Component {
public:
    using ResultCallback = std::function<void(CallbackResult)>;

    // The screen is about to be read. That may be long after the shutter, if the player was asked.
    engine::Event<> OnBeforeCaptureEvent;

    // Reports SUCCESS, PERMISSION after a refusal, or FAIL when the gallery could not store the picture.
    engine::Routine CRSaveScreenshot(ResultCallback captureCallback, engine::Rect rect);
    void CaptureScreenShot(ResultCallback captureCallback, engine::Rect rect);

    static engine::TexturePtr Capture(engine::Rect rect);
    // Whether the gallery has stored it.
    static bool SaveTexture(engine::TexturePtr tex);

    static void OpenAppSetting() { storage::OpenAppSetting(); }
    // Writes the file itself, past the gallery. `dataType` is its extension.
    static void SaveByteArray(std::string_view data, std::string_view dataType, const engine::Action& callback) {
        storage::WriteScreenshot(data, dataType, callback);
    }
    static std::vector<std::string> GetAllGalleryImagePaths() { return storage::GetAllGalleryImagePaths(); }
};

}  // namespace GameStudio
