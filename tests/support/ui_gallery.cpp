/*
 * Builds a screen of sample controls in code and gives tests a handle on them. Build lays fixed
 * bands under a canvas root, puts a UiGallery component on that root and stores the slider, field
 * and list in it as they are made. The list then asks the same component for its item count and
 * has it fill the cells, and a tapped cell writes its number back to `chosen`. A single disc
 * sprite, drawn pixel by pixel, serves for all rounded shapes.
 */
#include "support/ui_gallery.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"

using namespace engine;

namespace {

constexpr Color kPaper = Color::Hex(0xffeef4), kInk = Color::Hex(0x5a3550), kAccent = Color::Hex(0xf06ea0);
constexpr Color kCellColors[] = {Color::Hex(0xffc9de), Color::Hex(0xc9e8ff), Color::Hex(0xfff0b8)};
constexpr const char* kGreetings[] = {"Dress up your doll and take a picture!",
                                      "인형을 꾸미고 사진을 찍어 보세요!",
                                      "お人形を着せかえて、写真をとろう！",
                                      "给娃娃换装，再拍张照片吧！",
                                      "幫娃娃換裝，再拍張照片吧！",
                                      "¡Viste a tu muñeca y hazle una foto!",
                                      "Vista a sua boneca com imaginação!",
                                      "Наряди куклу и сделай снимок!",
                                      "Dandani bonekamu, lalu ambil fotonya!",
                                      "Hãy mặc đồ cho búp bê và chụp ảnh!"};

// A white disc, which slices into a rounded box.
SpritePtr Disc() {
    // The radius is half the size, so the disc touches all four edges of the bitmap.
    constexpr int kSize = 96;
    constexpr float kRadius = kSize / 2.0F;
    Bitmap pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // Alpha is the distance from the pixel's centre to the rim, which fades the edge over
        // about one pixel. Pixel (95, 47) has its centre 47.5 from the middle, so its alpha is 48
        // - 47.5 = 0.5. Further in, the value passes 1, and beyond the rim it can fall below 0.
        for (int x = 0; x < kSize; ++x)
            pixels.At(x, y) = Color32::From(Color::White().WithAlpha(kRadius - Length(Vector2(x, y) + 0.5F - kRadius)));
    }
    // The insets of 48 on each side use up all 96 pixels, so each corner of a sliced box is a
    // quarter of the disc.
    const Sprite::Shape shape{
        Vector2(kSize), Vector2(kRadius), {kRadius, kRadius, kRadius, kRadius}, {0, 0, kSize, kSize}};
    return std::make_shared<Sprite>("disc", shape, std::vector{std::make_shared<Texture>(std::move(pixels))});
}

// The child fills its parent but for the margins.
GameObject& Child(GameObject& parent, std::string name, Sides margins = {}) {
    return parent.AddChild(std::move(name)).GetTransform().Stretch(margins).Object();
}

// `top` is measured downwards from the parent's top edge, hence the minus sign in a space where y
// points up.
GameObject& Band(GameObject& parent, std::string name, float top, float height) {
    return parent.AddChild(std::move(name)).GetTransform().Place(anchor::kTop, {0, -top}, {1122, height}).Object();
}

// Returns the object it was given, so that calls can be nested.
GameObject& Rounded(GameObject& object, const SpritePtr& disc, Color color) {
    object.AddComponent<Image>(disc, Image::Type::Sliced).SetColor(color);
    return object;
}

void AddGreetings(GameObject& panel) {
    // Two columns take 2 x 520 + 20 = 1060 of the panel's 1122, and the five rows of ten greetings
    // take 5 x 140 + 4 x 6 = 724 of its 780.
    auto& grid = panel.AddComponent<GridLayoutGroup>(Vector2(520, 140), Vector2(20, 6));
    for (const char* greeting : kGreetings)
        grid.Object().AddChild("greeting").AddComponent<Text>(greeting, 50, kInk).SetShrinkToFit(30);
}

Slider& AddSlider(GameObject& band, const SpritePtr& disc) {
    // The label starts at 960 and the slider ends at 1122 - 180 = 942, so the two do not overlap.
    auto& label = Child(band, "value", {960, 0, 0, 0}).AddComponent<Text>("", 64, kInk);
    GameObject& object = Child(band, "gallery.slider", {0, 0, 180, 0});
    object.AddComponent<Image>(Color::Clear());
    auto& slider = object.AddComponent<Slider>();
    // The side margins of 50 leave room for half of the 90 wide handle when it stands at either
    // end of the track.
    GameObject& track = Rounded(Child(object, "track", {50, 35, 50, 35}), disc, Color::White());
    slider.fillRect = Rounded(Child(track, "fill"), disc, kAccent).GetTransform();
    slider.handleRect =
        Rounded(track.AddChild("handle"), disc, kInk).GetTransform().Place(anchor::kCenter, {}, {90, 90});
    slider.targetGraphic = slider.handleRect->Object().GetComponent<Graphic>();
    // Added before SetValue, so that the label, which starts out empty, can take its text from the
    // first change to 64.
    slider.onValueChanged.Add(label, [&label](float value) { label.SetText(std::to_string(Truncate(value))); });
    // The range comes before the value, so that 64 is set against 0 to 255 and not against the
    // slider's initial range.
    slider.SetRange(0, 255);
    slider.SetWholeNumbers(true);
    slider.SetValue(64);
    return slider;
}

InputField& AddField(GameObject& panel) {
    auto& field = panel.AddComponent<InputField>();
    // The placeholder and the typed text are separate children, so the two can differ in colour
    // and margins.
    field.placeholder = Child(panel, "placeholder").AddComponent<Text>("Write something", 60, kInk.WithAlpha(0.4F));
    field.textComponent = Child(panel, "text", {40, 0, 40, 0}).AddComponent<Text>("", 60, kInk);
    field.textComponent->SetShrinkToFit(30);
    field.characterLimit = 60;
    return field;
}

RecyclableList& AddList(GameObject& panel, const SpritePtr& disc, UiGallery& gallery) {
    // One material serves all cells; the template holds a shared pointer to it, so it lives as
    // long as cells can still be built.
    auto outlined = std::make_shared<Material>("outlined");
    outlined->SetFloat("_OutlineWidth", 0.08F);
    outlined->SetColor("_OutlineColor", kInk);

    // The list is 1122 - 40 = 1082 wide, room for four cells: 4 x 240 + 3 x 24 = 1032.
    auto& list = Child(panel, "gallery.list", {20, 20, 20, 20}).AddComponent<RecyclableList>();
    list.CreateContent();
    list.cellSize = {240, 240};
    list.spacing = {24, 24};
    list.padding = {0, 24, 0, 24};
    // Builds a cell without its content; SetCell gives it a colour and a number afterwards.
    list.cellTemplate = {"gallery.cell", [disc, outlined, &gallery](GameObject& cell) {
                             auto& number = Child(Rounded(cell, disc, kPaper), "number").AddComponent<Text>("", 96);
                             number.SetMaterial(outlined);
                             // The number is read at the tap and not when the cell is built, since
                             // a recycled cell shows different items over time.
                             cell.AddComponent<Button>().onClick.Add(
                                 gallery, [&] { gallery.chosen = std::stoi(number.GetText()); });
                         }};
    // Comes after the layout and the template, which the list needs in order to make cells for the
    // source.
    list.SetDataSource(&gallery);
    return list;
}

// The tops and heights are set by hand so that no band touches the next: 60 to 840, 880 to 990,
// 1030 to 1180 and 1230 to 2150.
void Build() {
    const SpritePtr disc = Disc();
    GameObject& root = Canvas::Create("gallery").Object();
    root.AddComponent<Image>(kPaper);
    const auto panel = [&](std::string name, float top, float height) -> GameObject& {
        return Rounded(Band(root, std::move(name), top, height), disc, Color::White());
    };
    // Must exist before AddList, which takes it as the data source and as the target of taps.
    auto& gallery = root.AddComponent<UiGallery>();
    AddGreetings(panel("greetings", 60, 780));
    gallery.slider = AddSlider(Band(root, "slider", 880, 110), disc);
    gallery.field = AddField(panel("gallery.field", 1030, 150));
    gallery.list = AddList(panel("grid", 1230, 920), disc, gallery);
}

}  // namespace

SceneDefinition UiGallery::Scene() {
    return {"Gallery", Build};
}

UiGallery& UiGallery::Find() {
    // The name has to match the one that Build gives the canvas, and the gallery scene has to be
    // loaded.
    return *Ref(GameObject::Find("gallery"))->GetComponent<UiGallery>();
}

void UiGallery::SetCell(GameObject& cell, int index) {
    // The colours repeat every three items: item 7 gets colour 7 % 3 = 1, the second.
    cell.GetComponent<Image>()->SetColor(kCellColors[index % std::size(kCellColors)]);
    // The text must stay a plain number, because the tap handler parses it with std::stoi.
    cell.GetComponentInChildren<Text>()->SetText(std::to_string(index));
}
