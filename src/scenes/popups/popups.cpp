/*
 * Creates the scene's PopupManager and its three popups. AddPopupCanvas gives each one a hidden
 * canvas and registers it with the manager, then the function for that kind fills in the content.
 * The buttons call handlers on their own popup. The message text is empty at this point.
 */
#include "scenes/popups/popups.h"

#include "app/popups/dialog_popups.h"
#include "app/popups/popup_manager.h"
#include "app/popups/toast_popup_canvas.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

constexpr Vector2 kAnswerSize{420, 164};
constexpr float kAnswerLift = 50;

// The value of the type is added to the sort order, so a popup whose type has a higher value lies
// in front of the others. The canvas is switched off before the component is added.
template <class Popup>
Popup& AddPopupCanvas(PopupManager& manager, std::string name, PopupType type) {
    GameObject& canvas = AddCanvas(std::move(name), order::kPopup + static_cast<int>(type));
    canvas.SetActive(false);
    auto& popup = canvas.AddComponent<Popup>();
    popup.type = type;
    manager.popUpCanvases.emplace_back(popup);
    return popup;
}

// Returns the area for its buttons.
GameObject& AddMessage(DialogPopupCanvas& popup) {
    const Dialog dialog = AddDialog(popup.Object(), {1020, 800});
    popup.contentBgTr = dialog.panel.GetTransform();
    popup.titleText = dialog.title;
    // The 240 left free at the bottom is for the buttons, which reach from 50 to 50 + 164 = 214.
    popup.contentText = AddLabel(dialog.body, "popup.text", Fill({60, 240, 60, 40}), "", 60);
    return dialog.body;
}

void AddQuestion(PopupManager& manager) {
    auto& popup = AddPopupCanvas<YesOrNoPopupCanvas>(manager, "popup.question", PopupType::YES_OR_NO);
    GameObject& body = AddMessage(popup);
    // The answers are 420 wide and centred 226 to either side, which leaves 32 between them.
    AddPillButton(body, "popup.no", At(anchor::kBottom, {-226, kAnswerLift}, kAnswerSize), "popup_no", color::kLilac,
                  "close")
        .onClick.Add(&popup, &YesOrNoPopupCanvas::OnClickedNo);
    AddPillButton(body, "popup.yes", At(anchor::kBottom, {226, kAnswerLift}, kAnswerSize), "popup_yes", color::kPink,
                  "check")
        .onClick.Add(&popup, &YesOrNoPopupCanvas::OnClickedYes);
}

void AddNotice(PopupManager& manager) {
    auto& popup = AddPopupCanvas<NoticePopupCanvas>(manager, "popup.notice", PopupType::NOTICE);
    AddPillButton(AddMessage(popup), "popup.confirm", At(anchor::kBottom, {0, kAnswerLift}, {520, kAnswerSize.y}),
                  "popup_confirm")
        .onClick.Add(&popup, &NoticePopupCanvas::OnClickedConfirm);
}

void AddToastPopup(PopupManager& manager) {
    auto& popup = AddPopupCanvas<ToastPopupCanvas>(manager, "popup.toast", PopupType::TOAST);
    const Toast toast = AddToast(popup.Object(), "bubble", Centered({1000, 140}, {0, -500}));
    // The popup's background and its only fitter are the same bubble.
    popup.bgTr = toast.fitter.GetTransform();
    popup.toast_text = toast.text;
    popup.fitters = {toast.fitter};
}

}  // namespace

void AddPopups() {
    auto& manager = GameObject::Create("PopupManager").AddComponent<PopupManager>();
    AddQuestion(manager);
    AddNotice(manager);
    AddToastPopup(manager);
}

}  // namespace scenes
