#pragma once

#include <optional>
#include <string>

#include "app/popups/callback_result.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "studio/photos/device_storage.h"

namespace GameStudio {

// Lets the player pick one photo, once the app may read the storage.
class GalleryPicker : public engine::Component {
public:
    static void OpenAppSetting() { storage::OpenAppSetting(); }
    static std::vector<std::string> GetAllGalleryImagePaths() { return storage::GetAllGalleryImagePaths(); }

    // Ignored while an earlier pick waits for the permission.
    void OnClickedBringImagePath();
    // The gallery's answer: no path when the player cancelled.
    virtual void CallbackImageFromGallery(const std::optional<std::string>& _path) = 0;

protected:
    virtual void OnPermissionRefused() = 0;
    void OnDisable() override { isInGallery = false; }

    // None, after a line in the log, for a file that is missing or is no picture.
    static engine::TexturePtr TryLoad(const std::string& path);

private:
    engine::Routine Pick();

    bool isInGallery = false;
};

// Loads photos, picked or by a known path. Every listener hears every result.
class GalleryImageLoader : public GalleryPicker {
public:
    // The texture and the path come only with SUCCESS. NONE is a cancelled pick.
    engine::Event<CallbackResult, engine::TexturePtr, std::string> bringImageWithPathCallback;

    // Reports before it returns.
    void CallbackImageFromGallery(const std::optional<std::string>& _path) override;

private:
    void OnPermissionRefused() override { ReportNoPhoto(CallbackResult::PERMISSION); }
    void ReportNoPhoto(CallbackResult result) const { bringImageWithPathCallback.Raise(result, nullptr, {}); }
};

}  // namespace GameStudio
