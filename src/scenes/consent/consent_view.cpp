/*
 * Builds the consent popup as two templates, one for the first start and one for reviewing the
 * choices later. Both go through BuildView and AddPopup and differ only in their buttons. The
 * PermissionPopup and PermissionItem components receive pointers to the parts built here, and
 * OnClick leads button presses back to their methods. The popup, the notch cover and the toast are
 * all left switched off.
 */
#include "scenes/consent/consent_view.h"

#include "app/consent/permission_popup.h"
#include "app/consent/permission_toast.h"
#include "app/sound/sound_manager.h"
#include "app/widgets/pop_in.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

using Olvane::Content::PermissionItem;
using Olvane::Content::PermissionPopup;
using Olvane::Content::PermissionToast;

constexpr int kRows = 5;
constexpr float kRowWidth = 904, kRowHeight = 164, kRowGap = 20;
// Three rows show at once: 3 * 164 + 2 * 20 = 532. All five need 5 * 164 + 4 * 20 = 900, so the
// rest is reached by scrolling.
constexpr float kListHeight = 3 * kRowHeight + 2 * kRowGap;

// Plays the click before the action, which may close the popup. The handler is held by reference,
// and the sound manager is looked up at each click, not while the view is built.
template <class Handler>
void OnClick(engine::Button& button, Handler& handler, void (Handler::*action)()) {
    button.onClick.Add(&handler, [&handler, action] {
        SoundManager::Instance()->PlaySFX("click");
        (handler.*action)();
    });
}

// The regions' fonts are of regular weight, too thin for the theme's outlines.
engine::Text& Embolden(engine::Text& label) {
    constexpr float kDilation = 0.018F;
    // Changes a copy, because other labels may share the material and would grow bolder with this
    // one.
    auto look = label.GetMaterial() ? std::make_shared<engine::Material>(*label.GetMaterial())
                                    : std::make_shared<engine::Material>();
    look->SetFloat("_FaceDilate", kDilation);
    label.SetMaterial(std::move(look));
    return label;
}

// The `true` takes in inactive objects, as the popup is switched off while its buttons are built.
// The button must have a text, even an empty one, since the result is dereferenced.
engine::Text& LabelOf(const engine::Button& button) {
    return Embolden(*button.Object().GetComponentInChildren<engine::Text>(true));
}

PermissionItem& AddClauseRow(GameObject& list) {
    GameObject& row = AddPanel(list, "consent.clause", Centered({kRowWidth, kRowHeight}), color::kMist, 44).Object();
    auto& item = row.AddComponent<PermissionItem>();
    // The toggle stops 164 short of the right edge: the read button is 124 wide and set in by 20,
    // which leaves a gap of 20 between them.
    item.toggle = AddToggle(row, "consent.toggle", Fill({32, 0, 164, 0}));
    item.toggle->onValueChanged.Add(&item, [&item](bool) {
        SoundManager::Instance()->PlaySFX("click");
        item.OnToggle();
    });
    item.text = Embolden(AddLabel(item.toggle->Object(), "label", Fill({124, 8, 0, 8}), "", 48));
    item.text->SetAlignment(anchor::kLeft);
    OnClick(AddRoundButton(row, "consent.read", At(anchor::kRight, {-20, 0}, Vector2(124)), "document"), item,
            &PermissionItem::OnMoveDetail);
    return item;
}

void AddFirstStartButtons(PermissionPopup& popup, const Dialog& dialog) {
    engine::Button& agreeAll = AddPillButton(dialog.body, "consent.agree_all", BottomBand(200, 184, 60), "");
    OnClick(agreeAll, popup, &PermissionPopup::AllAgree);
    popup.textAllAgree = LabelOf(agreeAll);
    popup.startButton = AddPillButton(dialog.body, "consent.start", BottomBand(40, 144, 250), "", color::kMint);
    popup.textStart = LabelOf(*popup.startButton);
}

// "Continue" only closes: an optional clause switched here has been kept as it changed. The start button, which stores
// every toggle as it stands, shows a tick instead of the same word.
void AddReviewButtons(PermissionPopup& popup, const Dialog& dialog) {
    OnClick(dialog.AddCloseButton("consent.close"), popup, &PermissionPopup::ClosePopup);
    engine::Button& leave =
        AddPillButton(dialog.body, "consent.continue", At(anchor::kBottomLeft, {70, 110}, {640, 184}), "");
    OnClick(leave, popup, &PermissionPopup::ClosePopup);
    // The field that holds the agree-all label at the first start holds the label of "Continue"
    // here. textStart is left alone, as this start button has a picture for its face.
    popup.textAllAgree = LabelOf(leave);
    popup.startButton = AddRoundButton(dialog.body, "consent.start", At(anchor::kBottomRight, {-70, 110}, Vector2(184)),
                                       "check", color::kMint);
}

void AddPopup(GameObject& base, bool review) {
    GameObject& object = AddNode(base, "Popup");
    // Switched off before the popup component is added, so it is not on show while half built.
    object.SetActive(false);
    auto& popup = object.AddComponent<PermissionPopup>();
    const Dialog dialog = AddDialog(object, kLargeDialogSize);
    dialog.panel.AddComponent<PopIn>();
    popup.textTitle = Embolden(dialog.title);

    popup.scroll = AddScrollView(dialog.body, "consent.clauses", TopBand(36, kListHeight, 44));
    GameObject& list = popup.scroll->content->Object();
    list.AddComponent<engine::VerticalLayoutGroup>(kRowGap);
    // Keeps the list as tall as its view even if fewer rows are showing.
    list.AddComponent<engine::LayoutElement>().minHeight = kListHeight;
    for (int i = 0; i < kRows; ++i) popup.items.emplace_back(AddClauseRow(list));

    // Each set of buttons must fill in startButton, which the lines below dereference. It starts
    // out disabled in both views, and nothing in this builder enables it.
    review ? AddReviewButtons(popup, dialog) : AddFirstStartButtons(popup, dialog);
    OnClick(*popup.startButton, popup, &PermissionPopup::AgreeStart);
    popup.startButton->SetEnabled(false);
    popup.startButton->SetInteractable(false);
}

void BuildView(GameObject& root, bool review) {
    root.AddComponent<engine::Canvas>(order::kConsent).FitToScreen();
    // It has no height until a tall screen moves the base down; then it continues the popup's dim.
    GameObject& notch = AddNode(root, "Notch", Fill({0, root.GetTransform().Size().y, 0, 0}));
    AddDim(notch);
    notch.SetActive(false);

    GameObject& base = AddNode(root, "Base");
    AddPopup(base, review);
    const Toast toast = AddToast(base, "Toast", At(anchor::kTop, {0, -270}, {1140, 200}));
    GameObject& bubble = toast.fitter.Object();
    bubble.SetActive(false);
    bubble.AddComponent<PopIn>();
    bubble.AddComponent<PermissionToast>().text = toast.text;
}

}  // namespace

void AddConsentTemplates(engine::Catalog& catalog) {
    // The two paths share one builder; the flag picks the buttons, false for the first start and
    // true for the review.
    catalog.templates["Olvane/UI/Permission"] = {"Permission", [](GameObject& root) { BuildView(root, false); }};
    catalog.templates["Olvane/UI/PermissionView"] = {"PermissionView", [](GameObject& root) { BuildView(root, true); }};
}

}  // namespace scenes
