#pragma once

#include "app/widgets/native_size_image.h"
#include "studio/objects/studio_object.h"
#include "studio/photos/local_path_image.h"

namespace GameStudio {

// A photo with a frame stretched round it. It shows nothing until the photo has loaded, and is deleted if that fails.
class StudioFrame : public StudioObject {
public:
    engine::Ref<engine::Image> frameImage;
    engine::Ref<GameStudio::LocalPathImage> localPathImage;
    engine::Ref<NativeSizeImage> nativeSizeImage;  // fits the photo

    GameStudio::LocalPathImage& LocalPathImage() const { return *localPathImage; }
    int Index() const { return index; }
    const std::string& Path() const { return path; }

    // Needed before the first photo is loaded.
    void Init();
    // Asks the player for a photo.
    void SetIndex(int value);
    void LoadLocalPathImage(int frameIndex, const std::string& photoPath);
    void SetFrameImage();
    void SetFrameScale(const engine::SpritePtr& sprite);

    void SetData(const StudioObjectData& data) override;
    // Nothing while the photo is still being chosen.
    std::optional<FrameData> ToRecord() const;

protected:
    void OnDisable() override;

private:
    int index = 0;
    std::string path;
    bool isOverridingData = false;  // a restore is loading the photo
    bool isInit = false;
};

}  // namespace GameStudio
