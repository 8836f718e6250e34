#pragma once

#include <string>

#include "app/widgets/native_size_image.h"
#include "studio/photos/local_path_image.h"
#include "studio/save/studio_save_data.h"

// The three pictures of the canvas that are never moved or deleted.
namespace GameStudio {

// A picture of the atlas, or with index 0 a photo. It changes to a photo only once that has loaded.
class StudioBackground : public engine::Component {
public:
    static constexpr int kDefault = 1;

    engine::Ref<engine::Image> bgImage;
    engine::Ref<NativeSizeImage> loadImageNativeSize;
    engine::Ref<LocalPathImage> localPathImage;
    // The photo that the player picked is now the background.
    engine::Event<> OnPhotoPickedEvent;

    engine::Image& BGImage() const { return *bgImage; }
    const std::string& ImagePath() const { return imagePath; }
    int Index() const { return index; }

    void Init();
    // 0 asks the player for a photo.
    void SetBackground(int value);
    // A record's photo is remembered even if it cannot be loaded now.
    void SetBackground(const BackgroundImageData& data);
    void SetBackground(const std::string& path) { localPathImage->LoadImage(path); }

    void SetNativeSize();
    void SetNativeSizePathImage();
    void SavePath();

private:
    void FitLongerSide(int pixels);

    std::string imagePath;
    int index = kDefault;
    bool isPicking = false;
};

class Pattern : public engine::Component {
public:
    engine::Ref<engine::Image> patternImage;

    engine::Image& PatternImage() const { return *patternImage; }
    // Only the background takes photos.
    std::string ImagePath() const { return {}; }
    int Index() const { return index; }

    void SetPattern(int value);
    void SetPattern(const PatternImageData& data) { SetPattern(data.index); }

private:
    int index = 0;
};

// As wide as the screen.
class TopDeco : public engine::Component {
public:
    engine::Ref<engine::Image> topdecoImage;
    engine::Ref<NativeSizeImage> nativeSizeImage;

    engine::Image& TopDecoImage() const { return *topdecoImage; }
    std::string ImagePath() const { return {}; }
    int Index() const { return index; }

    void SetTopDeco(int value);
    void SetTopDeco(const TopdecoImageData& data) { SetTopDeco(data.index); }

private:
    int index = 0;
};

}  // namespace GameStudio
