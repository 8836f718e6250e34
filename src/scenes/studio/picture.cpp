/*
 * Builds the canvas on which a picture is composed. Later children are drawn over earlier ones, so
 * the order of calls in AddPictureCanvas is the stacking order: paper, background, pattern, top
 * decoration, then the pooled objects. Each layer builder puts its component on the same object as
 * the image it controls and links the two, and the manager receives the references.
 */
#include "app/widgets/vertical_gradient.h"
#include "engine/platform/application.h"
#include "scenes/studio/panels.h"
#include "scenes/studio/photo.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/layers/layers.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;

// Item 0 of both is empty, so the two layers over the background start with nothing to draw.
engine::Image& AddEmptyLayer(GameObject& picture, std::string name, const Box& box) {
    engine::Image& image = AddPicture(picture, std::move(name), box, nullptr);
    image.SetEnabled(false);
    return image;
}

StudioBackground& AddBackground(GameObject& picture) {
    const engine::SpritePtr first = SpriteAt("Studio/studio_background_1");
    // The sprite is scaled to the full height of the screen and keeps its proportions: 1000 by
    // 2000 on a screen 2400 high becomes 1200 by 2400.
    const Vector2 size = first->Size() * engine::Screen::Size().y / first->Size().y;
    engine::Image& image = AddPicture(picture, "studio.background", Centered(size), first);
    auto& background = image.Object().AddComponent<StudioBackground>();
    background.bgImage = image;
    background.loadImageNativeSize = AddSizeFitter(image);
    background.localPathImage = AddPhotoLoader(image);
    return background;
}

Pattern& AddPattern(GameObject& picture) {
    const Vector2 native = SpriteAt("Studio/studio_pt_0")->Size();
    // The larger ratio is used for both directions, so the pattern covers the screen without being
    // distorted. A 1000 by 2000 sprite on a 1200 by 2000 screen has ratios 1.2 and 1, and becomes
    // 1200 by 2400. The size has to come from a named sprite, because the layer itself starts with
    // none.
    const Vector2 stretch = engine::Screen::Size() / native;
    engine::Image& image = AddEmptyLayer(picture, "studio.pattern", Centered(native * std::max(stretch.x, stretch.y)));
    auto& pattern = image.Object().AddComponent<Pattern>();
    pattern.patternImage = image;
    return pattern;
}

TopDeco& AddTopDeco(GameObject& picture) {
    engine::Image& image = AddEmptyLayer(picture, "studio.topdeco", Fill());
    image.GetTransform().Place(anchor::kTop, {}, {});
    auto& decoration = image.Object().AddComponent<TopDeco>();
    decoration.topdecoImage = image;
    decoration.nativeSizeImage = AddSizeFitter(image);
    return decoration;
}

}  // namespace

GameObject& AddPictureCanvas(StudioManager& manager) {
    GameObject& picture = AddPixelCanvas("studio.picture", kPictureOrder);
    // It shows beside a photo that does not fill the screen.
    GameObject& paper = AddNode(picture, "studio.paper");
    paper.AddComponent<VerticalGradient>(color::kSkyTop, color::kSkyBottom);
    paper.AddComponent<ScalerDisableTargetImage>();

    manager.studioBackground = AddBackground(picture);
    manager.pattern = AddPattern(picture);
    manager.topDeco = AddTopDeco(picture);
    AddObjectPools(AddNode(picture, "studio.canvas"), manager);
    return picture;
}

}  // namespace scenes::studio
