/*
 * Builds the title scene, from the sky at the back to the buttons in front. Things on the canvas
 * are added from back to front, so the order of the calls in BuildTitle is also the order of the
 * layers. Most are placed by a share of the screen's height, while the corner buttons keep fixed
 * distances from their corners. TitleManager is created last and is handed the studio button.
 */
#include "scenes/title/title.h"

#include "app/data/web_setting.h"
#include "app/screens/studio_open_btn.h"
#include "app/screens/title_cross_marketing.h"
#include "app/screens/title_manager.h"
#include "app/widgets/pop_in.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "scenes/popups/popups.h"
#include "scenes/settings/settings.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

// A box whose middle lies at a share of the screen's height, so that the picture spreads out on a tall screen.
Box AtHeight(float share, Vector2 offset, Vector2 size) {
    // Both anchors are the same point, so the size stays fixed and only the middle moves with the
    // screen. With a share of 0.79 on a canvas 2000 units tall, the middle lies 1580 units up, and
    // a height of 536 reaches 268 to either side.
    return {{0.5F, share}, {0.5F, share}, offset - size / 2.0F, offset + size / 2.0F};
}

void AddSky(GameObject& canvas) {
    struct Ornament {
        const char* sprite;
        // The x is an offset in units from the middle of the screen, while the height is a share
        // of the canvas, from 0 at the bottom to 1 at the top. The size is the side of a square.
        float x, height, size, alpha;
    };
    constexpr Ornament kOrnaments[] = {
        {"Title/title_cloud", -520, 0.845F, 340, 0.7F},
        {"Title/title_cloud", 540, 0.655F, 300, 0.7F},
        {"Title/title_cloud", -500, 0.05F, 380, 0.55F},
        {"Title/title_cloud", 480, 0.025F, 440, 0.55F},
        {"UI/sparkle", -250, 0.945F, 44, 1},
        {"UI/sparkle", 260, 0.93F, 30, 1},
        {"UI/sparkle", 520, 0.85F, 52, 1},
        {"UI/sparkle", -530, 0.65F, 56, 1},
        {"UI/sparkle", -470, 0.625F, 30, 1},
        {"UI/sparkle", -490, 0.15F, 50, 1},
        {"UI/sparkle", 500, 0.165F, 40, 1},
        {"UI/sparkle", 545, 0.14F, 26, 1},
    };
    for (const auto& [sprite, x, height, size, alpha] : kOrnaments) {
        AddPicture(canvas, "ornament", AtHeight(height, {x, 0}, Vector2(size)), SpriteAt(sprite),
                   color::kWhite.WithAlpha(alpha));
    }
}

void AddDolls(GameObject& canvas) {
    // Rainbow, clouds and dolls share one stage of fixed size, so they keep their places relative
    // to each other when the stage moves with the screen's height.
    GameObject& stage = AddNode(canvas, "stage", AtHeight(0.43F, {}, {1400, 1100}));
    AddPicture(stage, "rainbow", At(anchor::kBottom, {0, 360}, {1400, 700}), SpriteAt("Title/title_rainbow"));
    AddPicture(stage, "clouds", At(anchor::kBottom, {}, {1400, 560}), SpriteAt("Title/title_cloud_bank"));

    // They arrive one after another, the one in front last.
    struct Doll {
        const char* sprite;
        Vector2 feet;
        float scale, delay;
    };
    constexpr Doll kDolls[] = {
        {"Title/title_doll_left", {-395, 214}, 0.8F, 0.05F},
        {"Title/title_doll_right", {395, 214}, 0.8F, 0.15F},
        {"Title/title_doll_middle", {0, 114}, 0.94F, 0.25F},
    };
    // The soles lie 6% above the bottom edge of the picture, in its middle.
    constexpr Vector2 kDollSize{720, 1024}, kSoles{0.5F, 0.06F};
    for (const auto& [sprite, feet, scale, delay] : kDolls) {
        GameObject& doll =
            AddPicture(stage, "doll", At(anchor::kBottom, {}, kDollSize * scale), SpriteAt(sprite)).Object();
        // Moving the pivot to the soles makes the anchored position below say where the doll
        // stands, whatever its scale, and makes any scaling start from the ground. At a scale of
        // 0.8 the picture is 576 by 819.2 units.
        doll.GetTransform().SetPivot(kSoles);
        doll.GetTransform().SetAnchoredPosition(feet);
        doll.AddComponent<PopIn>(0.0F, 0.4F, delay);
    }
}

void AddCrossMarketing(GameObject& canvas) {
    // The picture starts without a sprite. The candidates are collected in crossLinkInfos below,
    // and the component gets this image to show them in.
    engine::Image& icon = AddPicture(canvas, "title.more_games", At(anchor::kTopLeft, {56, -52}, {150, 150}), nullptr);
    MakeButton(icon);
    AddTranslated(icon.Object(), "label", At(anchor::kBottom, {0, -52}, {240, 52}), "title_more_games", 32)
        .SetWrapping(false);

    auto& marketing = icon.Object().AddComponent<TitleCrossMarketing>();
    // The named copy must outlive the loop, since the links and the path are references into it.
    marketing.CrossMarketingImage = icon;
    // A link whose icon cannot be found is left out, and the rest of the title is built all the same.
    const engine::Json setting = WebSetting();
    for (const engine::Json& link : setting["crossLinks"].Items()) {
        const std::string& path = link["icon"].AsString();
        engine::SpritePtr sprite = engine::Resources::LoadSprite(path);
        if (!sprite) {
            engine::Log::Error(engine::Format("there is no icon '{}' for the link to another game", path));
            continue;
        }
        // The sprite is moved into the entry, so it can't be used after this. Both store links are
        // kept, and no platform is chosen here.
        marketing.crossLinkInfos.push_back(
            {std::move(sprite), link["linkForAOS"].AsString(), link["linkForiOS"].AsString()});
    }
}

}  // namespace

void BuildTitle() {
    AddBackdrop();
    GameObject& canvas = AddCanvas("title");
    AddSky(canvas);
    AddDolls(canvas);
    AddPicture(canvas, "logo", AtHeight(0.79F, {}, {1000, 536}), SpriteAt("Title/title_logo"))
        .Object()
        .AddComponent<PopIn>(0.7F, 0.45F);

    // The button's object is kept because two things need it: the component that is added to it
    // and the manager below.
    GameObject& studio =
        AddPillButton(canvas, "title.studio", AtHeight(0.115F, {}, {740, 224}), "title_studio", color::kPink, "play")
            .Object();
    studio.AddComponent<StudioOpenBtn>();
    AddCrossMarketing(canvas);
    AddSettingsButton(canvas, At(anchor::kTopRight, {-48, -48}, Vector2(160)));

    AddSettings();
    AddPopups();
    GameObject::Create("TitleManager").AddComponent<TitleManager>().studioOpenBtn = studio;
}

}  // namespace scenes
