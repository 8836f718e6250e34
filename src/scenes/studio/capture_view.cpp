/*
 * Builds the capture view, with its adjustable box, its row of controls and the notice bar, around
 * one StudioScreenShot. AddCaptureView makes the controller first, and the other functions fill
 * its fields or bind buttons to its methods. AddBox has to come before AddControls, whose presets
 * use the box that it stores. A single function, `show`, swaps the view with the studio's menus,
 * so the two are never left on together by the camera and close buttons. The notice bar also
 * serves the studio itself, where it tells of full pools.
 */
#include "app/language/language_manager.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "scenes/item_cell.h"
#include "scenes/studio/panels.h"
#include "studio/capture/capture_buttons.h"
#include "studio/capture/studio_screen_shot.h"
#include "studio/capture/studio_share.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/objects/spawners.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;
using engine::Image;

// The shade of the box goes over held objects, the controls over the shade, and notices over all
// of these.
constexpr int kBoxOrder = kHeldOrder + 1, kControlsOrder = kHeldOrder + 2, kNoticeOrder = kHeldOrder + 3;

// The notice keeps clear of the open view's controls: the row of the capture view, or the drawer with the bubbles'
// palette above it.
constexpr Vector2 kNoticeSize{1100, 170};
// The shutter reaches up to 335, so 396 leaves 61 free above it. The palette's top is 204 above
// the drawer, so 228 leaves 24.
const Box kNoticeOverCaptureRow = At(anchor::kBottom, {0, 396}, kNoticeSize),
          kNoticeOverDrawer = At(anchor::kBottom, {0, kDrawerHeight + 228}, kNoticeSize);

// The whole edge can be taken hold of; the grip shows that.
StudioCaptureBoxHandle& AddHandle(GameObject& parent, std::string name) {
    // The canvas of the box is laid out in pixels. Sizes given in menu units are therefore
    // multiplied by MenuScale(), while the screen's width is used as it is.
    GameObject& edge = AddNode(parent, std::move(name), Centered({engine::Screen::Size().x, 130 * MenuScale()}));
    // Draws nothing, but gives the edge an area that can receive presses beyond the grip.
    edge.AddComponent<Image>(Color::Clear());
    AddPicture(edge, "grip", Centered(Vector2(200, 88) * MenuScale()), SpriteAt("StudioUI/capture_grip"));
    return edge.AddComponent<StudioCaptureBoxHandle>();
}

void AddBox(GameObject& canvas, StudioScreenShot& controller) {
    // The order matters: the slide area lies lowest and the handles are added last, so a press
    // where they overlap goes to a handle.
    GameObject& slideArea = AddNode(canvas, "capture.slide");
    slideArea.AddComponent<Image>(Color::Clear());
    auto& slide = slideArea.AddComponent<StudioCaptureBoxSlide>();

    GameObject& object = AddNode(canvas, "capture.box");
    auto& box = object.AddComponent<StudioCaptureBox>();
    const auto addMask = [&object](std::string name) -> engine::Transform& {
        const Color shade = Color::Hex(0x3d2a4a).WithAlpha(0.6F);
        // Each mask is as large as the screen, so it still covers everything beyond its edge of
        // the box wherever that edge is moved.
        return AddPicture(object, std::move(name), Centered(engine::Screen::Size()), nullptr, shade).GetTransform();
    };
    box.topBoxRect = addMask("mask_above");
    box.bottomBoxRect = addMask("mask_below");
    GameObject& frame = AddNode(object, "capture.frame", Centered({}));
    AddBorder(frame, 10 * MenuScale());
    box.captureSizeRect = frame.GetTransform();
    box.centerSqaure =
        AddPicture(object, "centre", Centered(Vector2(120 * MenuScale())), SpriteAt("StudioUI/capture_centre"))
            .GetTransform();
    box.minHeight = 360 * MenuScale();

    GameObject& handles = AddNode(canvas, "capture.handles");
    box.upHandle = AddHandle(handles, "capture.top");
    box.downHandle = AddHandle(handles, "capture.bottom");

    // The slide and the controller must refer to the same box, or dragging would not change what
    // is captured.
    slide.studioCaptureBox = controller.studioCaptureBox = box;
    controller.studioCaptureBoxSlide = slide;
    controller.captureBoxScaler = handles;
}

// In the row along the bottom, `x` from its middle.
Box InRow(float x, float size) {
    constexpr float kRowMiddle = 210;
    // The anchor measures to the lower edge, so half the size is taken off to line up the middles:
    // the shutter of 250 starts at 85 and a preset of 144 at 138, both centred on 210.
    return At(anchor::kBottom, {x, kRowMiddle - size / 2}, Vector2(size));
}

// The key names both the object and the icon, so "square" gives "capture.square" with the icon
// "square".
void AddPreset(GameObject& canvas, const std::string& key, float x, CaptureBoxSizeType type, StudioCaptureBox& box) {
    Image& face = AddPicture(canvas, "capture." + key, InRow(x, 144), SpriteAt("UI/choice_off"));
    AddPicture(face.Object(), "icon", Fill(30), Icon(key), color::kInk);
    auto& preset = face.Object().AddComponent<CaptureBoxSizeButton>();
    preset.button = MakeButton(face);
    preset.button->onClick.Add(&preset, &CaptureBoxSizeButton::OnClick);
    preset.activeSprite = SpriteAt("UI/choice_on");
    // Taken from the face, so the look for the off state is the one it was built with.
    preset.disableSprite = face.GetSprite();
    preset.studioCaptureBox = box;
    preset.captureBoxSizeType = type;
}

// Returns the close button.
engine::Button& AddControls(GameObject& canvas, StudioScreenShot& controller) {
    AddPreset(canvas, "square", -460, CaptureBoxSizeType::SQUARE, *controller.studioCaptureBox);
    AddPreset(canvas, "full", -280, CaptureBoxSizeType::FULL, *controller.studioCaptureBox);
    AddRoundButton(canvas, "capture.shutter", InRow(0, 250), "camera", color::kPink)
        .onClick.Add(&controller, &StudioScreenShot::OnScreenShotMode);
    AddRoundButton(canvas, "capture.share", InRow(280, 156), "share", color::kMint)
        .onClick.Add(&controller, &StudioScreenShot::OnShare);

    // If there is no such setting to load, an empty Json takes its place, so the lookup below
    // still has a value to work on.
    const engine::Json web = engine::Resources::LoadJson("Setting/WebSetting").value_or(engine::Json());
    AddRoundButton(canvas, "capture.hashtag", InRow(460, 156), "hashtag").Object().AddComponent<SearchHashTag>().url =
        web["hashtagSearch"].AsString();

    const Box corner = At(anchor::kTopRight, {-36, -kBannerHeight - 28}, kRoundButtonSize);
    engine::Button& close = AddRoundButton(canvas, "capture.close", corner, "close", color::kCoral);
    close.onClick.Add(&controller, &StudioScreenShot::OnClickedClose);
    return close;
}

NoticeBar& AddNoticeBar() {
    GameObject& canvas = AddCanvas("notice", kNoticeOrder);
    Image& ground = AddPill(canvas, "capture.notice", kNoticeOverCaptureRow, color::kWhite);
    // The notice lets presses through to whatever it covers.
    ground.raycastTarget = false;
    // The bar fades its colour from white, so the hue is in the tint.
    ground.tint = color::kInk;
    ground.Object().SetActive(false);
    auto& bar = ground.Object().AddComponent<NoticeBar>();
    bar.noticeBg = ground;
    bar.noticeText = AddLabel(ground.Object(), "text", Fill({70, 10, 70, 10}), "", 60, color::kWhite);
    return bar;
}

// A tap that finds the pool of its kind full says so, rather than doing nothing.
void TellOfFullPools(StudioManager& manager, NoticeBar& bar) {
    const std::pair<StudioObjectSpawner*, const char*> kinds[] = {
        {&manager.StickerSpawner(), "studio_note_full_sticker"},
        {&manager.SpeechBubbleSpawner(), "studio_note_full_bubble"},
        {&manager.CharacterImageSpawner(), "studio_note_full_doll"},
        {&manager.FrameSpawner(), "studio_note_full_frame"},
    };
    // The key is copied into the listener and translated when the notice is shown, so the text
    // follows a change of language.
    for (const auto& [spawner, key] : kinds)
        spawner->OnFailSpawnEvent.Add(bar, [&bar, key] { bar.Notice(LanguageManager::TranslateLanguage(key)); });
}

}  // namespace

void AddCaptureView(StudioManager& manager, const Menus& menus, std::vector<engine::Ref<GameObject>> hidden) {
    // Apart from the canvases, since its routines run while they are hidden.
    GameObject& object = GameObject::Create("StudioScreenShot");
    auto& controller = object.AddComponent<StudioScreenShot>();
    controller.studioScreenShotModule = object.AddComponent<StudioScreenShotModule>();
    controller.studioShare = object.AddComponent<StudioShare>();
    controller.uiObjects = std::move(hidden);
    // Has to be set before the next line, which dereferences it.
    controller.noticeBar = AddNoticeBar();
    TellOfFullPools(manager, *controller.noticeBar);

    GameObject& box = AddPixelCanvas("capture.view", kBoxOrder);
    AddBox(box, controller);
    GameObject& controls = AddCanvas("capture.controls", kControlsOrder);
    engine::Button& close = AddControls(controls, controller);

    // The captures refer to the scene's objects themselves and not to `menus`, which need not
    // outlive this call.
    const auto show = [&box, &controls, &menuRoot = menus.root,
                       &notice = controller.noticeBar->GetTransform()](bool shown) {
        controls.SetActive(shown);
        box.SetActive(shown);
        menuRoot.SetActive(!shown);
        // Both places have the same anchor, so changing the offsets is enough to move the notice.
        const Box& place = shown ? kNoticeOverCaptureRow : kNoticeOverDrawer;
        notice.SetOffsets(place.offsetMin, place.offsetMax);
    };
    // The canvases were created active and the notice over the capture row, so this call sets the
    // starting state.
    show(false);
    // Adds to the controller's own OnClickedClose, which AddControls has already bound to this
    // button.
    close.onClick.Add(controller, [show] { show(false); });
    WithClick(menus.cameraButton).onClick.Add(controller, [show, &manager] {
        // The selection is dropped before the view opens, so no object stays selected while the
        // picture is framed.
        manager.StudioObjectScaler().DisableTarget();
        show(true);
    });
}

}  // namespace scenes::studio
