/*
 * Builds the strip of dolls: a fixed card for adding one, and beside it a scrolling row with a
 * card per doll. The cards for the largest number of dolls are made at once, switched off, and
 * given to a container that the manager then holds. An invitation shares the place of the row and,
 * like the first card, calls the manager's AddCharacter.
 */
#include "engine/ui/layout/layout_group.h"
#include "scenes/studio/panels.h"
#include "studio/hub/studio_character_button.h"

namespace scenes::studio {
namespace {

constexpr Vector2 kCardSize{272, 392};
constexpr float kMargin = 32, kGap = 20, kAddWidth = 220;

engine::Image& AddCard(GameObject& parent, std::string name, const Box& box, Color color) {
    return AddPicture(parent, std::move(name), box, SpriteAt("UI/cell"), color);
}

engine::Button& AddCardButton(GameObject& card, std::string name, Vector2 corner, std::string_view icon, Color color) {
    // Points from the corner to the middle: for the top right, (0.5 - 1) * 8 gives -4 on both
    // axes, so the button sits 4 inside the card.
    const Vector2 inset = (anchor::kCenter - corner) * 8.0F;
    engine::Button& button = AddRoundButton(card, std::move(name), At(corner, inset, {84, 84}), icon, color);
    // Negative padding enlarges the area that takes a press, here from 84 to 96 across.
    button.targetGraphic->raycastPadding = {-6, -6, -6, -6};
    return button;
}

StudioCharacterButton& AddDollCard(GameObject& row) {
    engine::Image& face = AddCard(row, "studio.doll", Centered(kCardSize), color::kMist);
    GameObject& card = face.Object();
    card.SetActive(false);
    auto& doll = card.AddComponent<StudioCharacterButton>();
    doll.characterImage = AddNode(card, "picture", Centered({270, 384}, {0, 4})).AddComponent<engine::RawImage>();
    // The picture covers nearly the whole card, so it has to let presses through to the face,
    // which is the button.
    doll.characterImage->raycastTarget = false;

    // The listener is tied to the doll that it refers to, and both live on this card.
    MakeButton(face).onClick.Add(doll, [&doll] { doll.OnClick(); });
    AddCardButton(card, "studio.doll.remove", anchor::kTopRight, "close", color::kCoral)
        .onClick.Add(&doll, &StudioCharacterButton::OnClickRemoveSlot);
    AddCardButton(card, "studio.doll.edit", anchor::kBottomRight, "edit", color::kLilac).onClick.Add(doll, [&doll] {
        doll.EditSlot();
    });
    return doll;
}

void AddNewDollCard(GameObject& list, StudioManager& manager) {
    engine::Image& face =
        AddCard(list, "studio.add_doll", At(anchor::kLeft, {kMargin, 0}, {kAddWidth, kCardSize.y}), color::kBlush);
    GameObject& plus =
        AddPicture(face.Object(), "plus", Centered({152, 152}), SpriteAt("UI/button_face"), color::kPink).Object();
    AddPicture(plus, "ring", Fill(), SpriteAt("UI/button_ring"));
    AddPicture(plus, "icon", Fill(35), Icon("plus"));
    MakeButton(face).onClick.Add(&manager, &StudioManager::AddCharacter);
}

// A tap on it adds a doll too.
GameObject& AddInvitation(GameObject& list, const Box& box, StudioManager& manager) {
    GameObject& invitation = AddNode(list, "studio.invitation", box);
    invitation.SetActive(false);
    // An invisible image gives the whole box an area to press, including the space between the
    // arrow, the text and the doll.
    invitation.AddComponent<engine::Image>(Color::Clear());
    invitation.AddComponent<engine::Button>().onClick.Add(&manager, &StudioManager::AddCharacter);
    AddPicture(invitation, "arrow", At(anchor::kLeft, {0, 0}, {96, 96}), Icon("left"), color::kPink);
    // The margins keep the text off its neighbours: 104 on the left passes the arrow of 96, and
    // 330 on the right passes the doll, which takes 36 + 280 = 316.
    AddTranslated(invitation, "label", Fill({104, 60, 330, 60}), "studio_first_doll", 62);
    AddPicture(invitation, "doll", At(anchor::kRight, {-36, 0}, {280, 398}), SpriteAt("StudioUI/invitation_doll"));
    return invitation;
}

}  // namespace

GameObject& AddDollList(GameObject& parent, const Box& box, StudioManager& manager) {
    GameObject& list = AddNode(parent, "studio.dolls", box);
    AddNewDollCard(list, manager);

    // The gap is split between the view's edge and the row's padding. The view starts at 32 + 220
    // + 10 = 262 and the first doll 10 further in, a full kGap from the add card, while scrolled
    // dolls are cut off halfway through the gap.
    const Box beside = Fill({kMargin + kAddWidth + kGap / 2, 0, 0, 0});
    engine::ScrollRect& scroll = AddScrollView(list, "studio.doll_list", beside, engine::Axis::Horizontal);
    GameObject& row = scroll.content->Object();
    row.AddComponent<engine::HorizontalLayoutGroup>(kGap).padding = {kGap / 2, 0, kMargin, 0};

    auto& container = list.AddComponent<StudioCharacterButtonContainer>();
    // The container's order is that of the row, and its size is fixed at kMaxDolls from here on.
    for (int i = 0; i < StudioManager::kMaxDolls; ++i) container.studioCharacterButtons.emplace_back(AddDollCard(row));
    container.scrollView = scroll;
    // Given the same box as the scroll view, so it appears where the first dolls would be.
    container.invitation = AddInvitation(list, beside, manager);
    manager.studioCharacterButtonContainer = container;
    return list;
}

}  // namespace scenes::studio
