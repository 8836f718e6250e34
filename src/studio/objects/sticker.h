#pragma once

#include <vector>

#include "app/widgets/native_size_image.h"
#include "studio/objects/studio_object.h"
#include "studio/photos/local_path_image.h"

namespace GameStudio {

// A picture of the atlas, still or animated, or with index 0 a photo. A photo that does not arrive deletes it.
class Sticker : public StudioObject {
public:
    engine::Ref<engine::Image> stickerImage;
    engine::Ref<NativeSizeImage> nativeSizeImage;  // fits a photo
    engine::Ref<GameStudio::LocalPathImage> localPathImage;

    int Index() const { return index; }
    GameStudio::LocalPathImage& LocalPathImage() const { return *localPathImage; }

    // 0 asks the player for a photo.
    void SetIndex(int value);
    void LoadInGameImage();
    void LoadLocalPathImage() { localPathImage->LoadImage(); }
    void LoadLocalPathImage(const std::string& path) { localPathImage->LoadImage(path); }
    void SetInGameImageNativeSize();
    void SetLoadImageNativeSize();

    void SetData(const StudioObjectData& data) override;
    // Nothing while the photo is still being chosen.
    std::optional<StickerData> ToRecord() const;

protected:
    void Awake() override;

private:
    engine::Routine Animate();

    std::vector<engine::SpritePtr> sprites;
    int index = 0;
    engine::Fresh<engine::RoutineHandle> animation;
};

}  // namespace GameStudio
