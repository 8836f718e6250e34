#pragma once

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

// Both give a picture its own proportions at a chosen size. One that shows nothing keeps the size it has.
class NativeSizeImage : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    float targetSize = 0;

    // The longer side becomes targetSize.
    void SetNativeSize();
    // The width becomes targetSize.
    void SetNativeSizeWidth();
    void SetTargetSize(float size) { targetSize = size; }
};

class NativeSizeRawImage : public engine::Component {
public:
    engine::Ref<engine::RawImage> targetImage;
    float targetSize = 0;

    // The longer side becomes targetSize.
    void SetNativeSize();
    void SetTargetSize(float size) { targetSize = size; }
};
