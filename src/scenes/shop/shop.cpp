/*
 * Builds the package shop as a dimmed panel with one card, and ties the card's parts to a
 * ProductManager. The Add functions each make one part of the card, and the manager receives the
 * components that will drive it. Images without a sprite and empty texts are left for those
 * components to fill. AddShop hides the finished panel and wires the opener, which shows it and
 * runs the manager's Init each time, and the exit button, which hides it again.
 */
#include "scenes/shop/shop.h"

#include "app/language/text_data_container.h"
#include "app/sound/sound_manager.h"
#include "app/widgets/pop_in.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/item_cell.h"
#include "shop/product_manager.h"
#include "shop/shop_btn_event.h"
#include "shop/shop_db.h"

namespace scenes {
namespace {

using engine::Button;
using engine::Image;
using engine::Ref;

constexpr Vector2 kCardSize{1030, 1740}, kActionSize{420, 136};
constexpr float kFrame = 16, kRadius = 76, kHeaderHeight = 330, kFooterHeight = 270;
// The two actions lie 228 to either side of the middle and are 420 wide, which leaves a gap of 36
// between them.
constexpr float kActionsAboveEdge = 110, kActionsFromMiddle = 228;

void Click() {
    SoundManager::Instance()->PlaySFX("click");
}

// Where no title image is shown, the contents text takes its room and grows.
UpperContainer& AddHeader(GameObject& card) {
    Image& band = AddPicture(card, "header", TopBand(kFrame, kHeaderHeight, kFrame), SpriteAt("UI/panel_top"));
    // The band lies kFrame inside the card, so its corners need the radius 76 - 16 = 60 to run
    // parallel to the card's.
    band.SetBorderScale((kRadius - kFrame) / 64);
    AddPicture(band.Object(), "sparkles", Fill(), SpriteAt("Shop/shop_header_sparkles"));
    auto& header = band.Object().AddComponent<UpperContainer>();
    header.upperImage = band;

    GameObject& words = AddNode(band.Object(), "words", Fill({60, 40, 60, 30}));
    auto& column = words.AddComponent<engine::VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
    header.titleImage = AddPicture(words, "shop.title", Fill(), nullptr);
    header.titleImage->Object().SetActive(false);  // until it has a picture
    engine::Text& contents = AddLabel(words, "shop.contents", Fill(), "", 72, color::kWhite);
    contents.SetMaterial(TextDataContainer::GetMaterial(FontType::NOTO, TextMaterialType::PackageSubTitle));
    // A long line is not broken but shrunk to fit, from 72 down to 36.
    contents.SetWrapping(false);
    contents.SetShrinkToFit(36);
    auto& room = contents.Object().AddComponent<engine::LayoutElement>();
    // The text asks for no height of its own and claims whatever is left over. An inactive title
    // takes no part in the column, so the text then gets all of it.
    room.preferredHeight = 0;
    room.flexibleHeight = 1;
    header.productComponent_Text = contents;
    return header;
}

OrderContainer& AddDots(GameObject& card) {
    constexpr float kPitch = 64;
    auto& dots = AddNode(card, "shop.dots", BottomBand(38, 48)).AddComponent<OrderContainer>();
    // Starts half a row left of the middle, so the dots end up centred: three packages would give
    // -64, 0 and 64. This holds as long as `orders` has kPackageCount entries.
    float x = -kPitch * (kPackageCount - 1) / 2;
    for (auto& dot : dots.orders) {
        Image& image = AddPicture(dots.Object(), "shop.dot", Centered({48, 48}, {x, 0}), nullptr);
        dot = image.Object().AddComponent<Order>();
        dot->orderImage = image;
        x += kPitch;
    }
    return dots;
}

// Only one of the two shows at a time, so they share a place and a name.
DetailButtonController& AddDetailButtons(GameObject& card, GameObject& thumbnail, GameObject& details) {
    const Box box = At(anchor::kBottom, {-kActionsFromMiddle, kActionsAboveEdge}, kActionSize);
    Button& show = AddPillButton(card, "shop.details", box, "shop_details", color::kLilac, "hanger");
    Button& hide = AddPillButton(card, "shop.details", box, "shop_back", color::kLilac, "back");
    // Each button carries its own half of the switch, and both halves need the same four
    // references, hence the loop. The thumbnail and the details must exist before this is called.
    auto& controller = show.Object().AddComponent<DetailButtonController>();
    for (DetailSwitch* half :
         std::initializer_list<DetailSwitch*>{&controller, &hide.Object().AddComponent<DetailButtonOpenBtn>()}) {
        half->detailOffButton = show;
        half->detailOnButton = hide;
        half->underMask = thumbnail;
        half->detailContent = details;
    }
    // The card starts with the thumbnail in view, so the way back and the details are switched off
    // together. Changing one without the other would leave the button out of step with the page.
    hide.Object().SetActive(false);
    details.SetActive(false);
    return controller;
}

// The rosette sits on the owned button, and springs up again when that is tapped.
void AddOwnership(GameObject& card, ProductManager& manager) {
    const Box box = At(anchor::kBottom, {kActionsFromMiddle, kActionsAboveEdge}, kActionSize);
    Button& get = AddPillButton(card, "shop.get", box, "shop_get", color::kPink, "shop");
    Button& owned = AddPillButton(card, "shop.owned", box, "shop_owned", color::kMint, "check");
    manager.costContainer = card.AddComponent<CostContainer>();
    manager.costContainer->costButton = {get, owned};

    const Box corner = At(anchor::kBottomRight, {-24, 134}, {104, 130});
    const Ref<GameObject> mark = AddPicture(card, "shop.sold_out", corner, SpriteAt("Shop/shop_rosette")).Object();
    mark->AddComponent<PopIn>(0.3F, 0.35F);
    // The controller sits on the card and not on the mark, so it stays active while the mark is
    // switched off.
    manager.soldoutController = card.AddComponent<SoldoutController>();
    manager.soldoutController->SoldOut = mark;
    owned.onClick.Add(&manager, [mark] {
        Click();
        // Going off and on within one tap is what starts the PopIn again. The mark ends up active
        // whatever it was before.
        mark->SetActive(false);
        mark->SetActive(true);
    });
}

ProductManager& AddCard(GameObject& panel) {
    // Moved down by half the banner's height, which centres the card in the space below the
    // banner.
    Image& frame = AddPanel(panel, "shop.card", Centered(kCardSize, {0, -kBannerHeight / 2}), color::kLilac, kRadius);
    GameObject& card = frame.Object();
    card.AddComponent<PopIn>();
    // The frame's colour shows as a rim of 16 around the paper. The paper begins 152 below the
    // card's top, where the header, which reaches from 16 to 346, covers its upper edge.
    AddPanel(card, "paper", Fill({kFrame, kFrame, kFrame, kRadius * 2}), color::kCream, kRadius - kFrame);

    auto& manager = card.AddComponent<ProductManager>();
    manager.outlineContainer = card.AddComponent<OutlineContainer>();
    manager.outlineContainer->outlineImage = frame;
    manager.upperContainer = AddHeader(card);

    // Keeps clear of the footer with the actions and dots, and starts 20 below the header: 1740 -
    // 270 - 366 leaves a page 1104 high.
    GameObject& page = AddNode(card, "page", Fill({kFrame, kFooterHeight, kFrame, kFrame + kHeaderHeight + 20}));
    Image& thumbnail = AddPicture(page, "shop.thumbnail", Fill(), nullptr);
    manager.underContainer = thumbnail.Object().AddComponent<UnderContainer>();
    manager.underContainer->productImage = thumbnail;
    // The details share the page with the thumbnail. They have to be made before the detail
    // buttons, which take their object.
    manager.detailContentPool = AddPackageDetails(page);
    manager.detailController = AddDetailButtons(card, thumbnail.Object(), manager.detailContentPool->Object());
    AddOwnership(card, manager);
    manager.orderContainer = AddDots(card);

    // Measured from the page, which is 16 narrower than the card on either side, so the arrows
    // stick out 66 beyond the card.
    constexpr float kOverhang = 82;
    AddRoundButton(page, "shop.previous", At(anchor::kLeft, {-kOverhang, 0}, kRoundButtonSize), "left", color::kPink)
        .onClick.Add(&manager, &ProductManager::LeftArrow);
    AddRoundButton(page, "shop.next", At(anchor::kRight, {kOverhang, 0}, kRoundButtonSize), "right", color::kPink)
        .onClick.Add(&manager, &ProductManager::RightArrow);
    return manager;
}

}  // namespace

void AddShop(Button& opener) {
    GameObject& root = AddCanvas("shop", order::kPanel);
    root.AddComponent<ShopDB>();
    const Ref<GameObject> panel = AddNode(root, "shop.panel");
    AddDim(*panel);
    const Ref<ProductManager> manager = AddCard(*panel);
    panel->SetActive(false);

    // The Refs are captured by value, since the locals they come from are gone by the time of a
    // tap. The panel is switched on before Init, so Init works on an active card.
    opener.onClick.Add(manager.Get(), [panel, manager] {
        Click();
        panel->SetActive(true);
        manager->Init();  // the language may have changed since it was last open
    });

    // A child of the card, so it moves with the card's PopIn, and added last, after the card's
    // other parts.
    Button& exit = AddRoundButton(manager->Object(), "shop.exit", At(anchor::kTopRight, {48, 48}, kRoundButtonSize),
                                  "close", color::kCoral);
    exit.onClick.Add(manager.Get(), [panel] {
        Click();
        panel->SetActive(false);
    });
    using Quillon::Shop::ShopBtnEvent;
    // A second listener beside the one that hides the panel. Its component is on the root, which
    // hiding the panel does not switch off.
    exit.onClick.Add(&root.AddComponent<ShopBtnEvent>(), &ShopBtnEvent::OnClickBtn_Exit);
}

}  // namespace scenes
