/*
 * The two picture classes share one template, which scales the native width and height by the same
 * factor to keep the proportions.
 */
#include "app/widgets/native_size_image.h"

namespace {

enum class Side { Longer, Width };

template <class Picture>
void Fit(Picture& picture, Side side, float length) {
    picture.SetNativeSize();
    const engine::Vector2 native = picture.GetTransform().SizeDelta();
    const float measured = side == Side::Width ? native.x : std::max(native.x, native.y);
    // With Longer and a length of 100, a native 200 by 50 becomes 100 by 25. A measured side of
    // zero would divide by zero.
    if (measured > 0) picture.GetTransform().SetSizeDelta(native * length / measured);
}

}  // namespace

void NativeSizeImage::SetNativeSize() {
    if (targetImage->GetSprite()) Fit(*targetImage, Side::Longer, targetSize);
}

void NativeSizeImage::SetNativeSizeWidth() {
    if (targetImage->GetSprite()) Fit(*targetImage, Side::Width, targetSize);
}

void NativeSizeRawImage::SetNativeSize() {
    if (targetImage->GetTexture()) Fit(*targetImage, Side::Longer, targetSize);
}
