#include "app/popups/dialog_popups.h"

#include "app/sound/sound_manager.h"
#include "engine/tween/tween.h"

void DialogPopupCanvas::Open(const std::string& title, const std::string& contents) {
    SoundManager::Instance()->PlaySFX("popup_open");
    ActiveCanvas(true);
    engine::Tween::KillAll(*contentBgTr);
    titleText->SetText(title);
    contentText->SetText(contents);
    isWaitingToGrow = true;
    if (IsActiveAndEnabled()) StartCoroutine(GrowPanel());
}

void DialogPopupCanvas::OnEnable() {
    if (isWaitingToGrow) StartCoroutine(GrowPanel());
}

engine::Routine DialogPopupCanvas::GrowPanel() {
    contentBgTr->SetLocalScale(engine::Vector3(0));
    co_yield engine::NextFrame{};
    isWaitingToGrow = false;
    engine::Tween::Scale(*contentBgTr, engine::Vector3(1), 0.2F).SetEase(engine::Ease::OutQuart);
}

void YesOrNoPopupCanvas::ShowUpPanel(const std::string& _title, const ResultCallback& _eCallback) {
    ShowUpPanel(_title, "", _eCallback);
}

void YesOrNoPopupCanvas::ShowUpPanel(const std::string& _title, const std::string& _contetnt,
                                     const ResultCallback& _eCallback) {
    endCallback = _eCallback;
    Open(_title, _contetnt);
}

void YesOrNoPopupCanvas::Answer(CallbackResult result) {
    SoundManager::Instance()->PlaySFX("click");
    ActiveCanvas(false);
    // A copy, since the callback may ask another question and so replace itself.
    if (const ResultCallback callback = endCallback) callback(result);
}

void NoticePopupCanvas::ShowUpPanel(const std::string& _title, const std::string& _contents,
                                    const engine::Action& _eCallback) {
    endCallback = _eCallback;
    Open(_title, _contents);
}

void NoticePopupCanvas::OnClickedConfirm() {
    if (const engine::Action callback = endCallback) {
        callback();
    } else {
        ActiveCanvas(false);
    }
}
