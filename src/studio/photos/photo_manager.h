#pragma once

#include "studio/photos/gallery_image_loader.h"

// The older way to pick photos and save screenshots, with one callback in place of events. The studio does not use it.
class PhotoManager : public GameStudio::GalleryPicker {
public:
    using PhotoCallback = std::function<void(CallbackResult, engine::TexturePtr)>;

    // The first live one to have woken.
    static engine::Ref<PhotoManager> Instance();

    // Without a callback it keeps the last one. A cancelled pick gets no answer.
    using GalleryPicker::OnClickedBringImagePath;
    void OnClickedBringImagePath(PhotoCallback _cBack);
    void CallbackImageFromGallery(const std::optional<std::string>& _path) override;
    static engine::TexturePtr LoadImageAtPath(const std::string& _path) { return TryLoad(_path); }

    // Saves that area without alpha; -1 stands for the screen's width or height. It calls back after a refusal too.
    void CaptureScreenShot(engine::Action captureCallback, int screenWidth = -1, int screenHeight = -1, int startX = 0,
                           int startY = 0);
    void OnClickedTakePhoto() {}

protected:
    void Awake() override;

private:
    void OnPermissionRefused() override { Answer(CallbackResult::PERMISSION); }
    void Answer(CallbackResult result, engine::TexturePtr texture = nullptr) const;
    engine::Routine SaveScreenshot(engine::Action captureCallback, engine::Rect area);

    PhotoCallback callback;
};
