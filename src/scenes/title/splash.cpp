/*
 * Builds the splash scene: sound, backdrop, and a canvas with a logo that pops in. The transparent
 * cover is added after the logo so that it lies in front, and SplashScene receives it as its fade
 * image.
 */
#include "app/screens/splash_scene.h"
#include "app/widgets/pop_in.h"
#include "scenes/sound.h"
#include "scenes/theme.h"
#include "scenes/title/title.h"

namespace scenes {

void BuildSplash() {
    AddSoundManager();
    AddBackdrop();
    GameObject& canvas = AddCanvas("splash");
    AddPicture(canvas, "logo", Centered({900, 483}, {0, 80}), SpriteAt("Title/title_logo"))
        .Object()
        .AddComponent<PopIn>(0.6F, 0.4F);
    auto& cover = AddNode(canvas, "cover").AddComponent<engine::Image>(Color::Clear());
    canvas.AddComponent<Splash::SplashScene>().fadeImage = cover;
}

}  // namespace scenes
