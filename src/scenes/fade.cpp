/*
 * Builds the fade canvas. The iris and FadeScene share one material, so a change that either makes
 * to it reaches the other, and the bow is added after the cover to lie in front.
 */
#include "scenes/fade.h"

#include "app/screens/fade_scene.h"
#include "app/screens/heart_iris.h"
#include "scenes/theme.h"

namespace scenes {

void BuildFade() {
    GameObject& canvas = AddCanvas("fade", order::kFade);
    const auto material = std::make_shared<engine::Material>("Fade");
    auto& iris = AddNode(canvas, "fade.cover").AddComponent<HeartIris>();
    iris.SetMaterial(material);
    iris.coverColor = Color::Hex(0xffc2d9);
    iris.rimColor = color::kWhite;
    iris.emblem = AddPicture(canvas, "bow", Centered({360, 284}), SpriteAt("UI/bow")).GetTransform();
    canvas.AddComponent<FadeScene>().fadeMaterial = material;
}

}  // namespace scenes
