#include "host/sheets/sheet.h"

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/main_thread.h"
#include "engine/base/serializer.h"
#include "engine/platform/device.h"
#include "engine/platform/system_cover.h"
#include "engine/scene/catalog.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace host {
namespace {
using namespace engine;

constexpr float kHeaderHeight = 200;
const Vector2 kButtonSize{160, 168};
// The close button's distance from the header's right end, and the least room between it and the title.
constexpr float kCloseInset = 20, kTitleGap = 48;

SpritePtr HostSprite(std::string_view name) {
    return Resources::LoadSprite(Format("Host/{}", name));
}

}  // namespace

SheetWords SheetWords::Load() {
    const Json languages = Resources::LoadJson("Host/Words").value_or(Json());
    SheetWords words;
    FromJson(languages["English"], words);
    FromJson(languages[EnumName(Service<Device>().language)], words);
    return words;
}

GameObject& Sheet::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject& root = Instantiate({name, [sortingOrder](GameObject& object) {
                                        object.AddComponent<Canvas>(sortingOrder).sortingLayer = SortingLayer::System;
                                    }});
    root.SetName(name);
    root.GetComponent<Canvas>()->FitToScreen();
    DontDestroyOnLoad(root);
    return root;
}

void Sheet::Awake() {
    words = SheetWords::Load();
    Object().AddComponent<SystemCover>();
    Object().AddComponent<InputCapture>().onEscape.Add(this, &Sheet::Dismiss);

    GameObject& shade = Object().AddChild(Object().Name() + ".shade");
    shade.GetTransform().Stretch();
    shade.AddComponent<Image>(Color::Hex(0x2e2236).WithAlpha(0.72F));
    shade.AddComponent<Button>().onClick.Add(this, &Sheet::Dismiss);
    BuildCard();
}

void Sheet::BuildCard() {
    constexpr float kRim = 10;
    GameObject& card = Object().AddChild(Object().Name() + ".card");
    card.GetTransform().Stretch({0, 0.06F}, {1, 0.88F}, {.left = 66, .right = 66});
    AddPanel(card, "panel", kViolet);

    GameObject& paper = card.AddChild("paper");
    paper.GetTransform().Stretch({kRim, kRim + 8, kRim, kRim});
    AddPanel(paper, "panel", kCream).SetBorderScale(54.0F / 64);

    body = paper.AddChild("body");
    body->GetTransform().Stretch({.top = kHeaderHeight});
    header = paper.AddChild("header");
    header->GetTransform().Stretch({0, 1}, {1, 1}, {-2, -kHeaderHeight, -2, -2});
    AddPanel(*header, "header", kViolet);
    title = AddLabel(header->AddChild(Object().Name() + ".title"), "", 76, Color::White());
    // Both sides keep the close button's width, so that a centred title stays centred and a long one shrinks
    // before it nears the button.
    const float titleSide = kCloseInset + kButtonSize.x + kTitleGap;
    title->GetTransform().Stretch({titleSide, 30, titleSide, 20});
    AddRoundButton(*header, "close", [this] { Dismiss(); })
        .GetTransform()
        .Place(anchor::kRight, {-kCloseInset, 0}, kButtonSize);

    card.GetTransform().SetLocalScale(Vector3(0.92F));
    Tween::Scale(card.GetTransform(), Vector3(1), 0.15F).IgnoreTimeScale();
}

void Sheet::Close(Action answer) {
    MainThread::Get().Post(std::move(answer));
    DestroyImmediate(Object());
}

Image& Sheet::AddPicture(GameObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<Image>(HostSprite(sprite));
    image.SetPreserveAspect(true);
    return image;
}

Image& Sheet::AddPanel(GameObject& object, std::string_view sprite, Color color) {
    auto& image = object.AddComponent<Image>(HostSprite(sprite), Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

Text& Sheet::AddLabel(GameObject& object, std::string_view text, float size, Color color) {
    auto& label = object.AddComponent<Text>(text, size, color);
    label.SetShrinkToFit(size * 0.6F);
    return label;
}

GameObject& Sheet::AddRoundButton(GameObject& parent, const std::string& part, Action action) {
    GameObject& button = parent.AddChild(Format("{}.{}", Object().Name(), part));
    button.GetTransform().SetSizeDelta(kButtonSize);
    AddPicture(button, part);
    button.AddComponent<Button>().onClick.Add(this, std::move(action));
    return button;
}

}  // namespace host
