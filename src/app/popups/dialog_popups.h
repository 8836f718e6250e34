#pragma once

#include "app/popups/popup_base_canvas.h"
#include "engine/ui/text.h"

// A panel with a title and a text, which grows into view.
class DialogPopupCanvas : public PopupBaseCanvas {
public:
    engine::Ref<engine::Transform> contentBgTr;
    engine::Ref<engine::Text> titleText, contentText;

protected:
    void Open(const std::string& title, const std::string& contents);
    void OnEnable() override;

private:
    engine::Routine GrowPanel();

    // It may be opened while the interface above it is hidden, or be hidden before its next frame.
    bool isWaitingToGrow = false;
};

// A question. Only the callback of the latest show hears the answer.
class YesOrNoPopupCanvas : public DialogPopupCanvas {
public:
    using PopupBaseCanvas::ShowUpPanel;
    void ShowUpPanel(const std::string& _title, const ResultCallback& _eCallback) override;
    void ShowUpPanel(const std::string& _title, const std::string& _contetnt,
                     const ResultCallback& _eCallback) override;

    void OnClickedYes() { Answer(CallbackResult::SUCCESS); }
    void OnClickedNo() { Answer(CallbackResult::FAIL); }

private:
    void Answer(CallbackResult result);

    ResultCallback endCallback;
};

// A message. When it has a callback, closing it is the callback's job.
class NoticePopupCanvas : public DialogPopupCanvas {
public:
    using PopupBaseCanvas::ShowUpPanel;
    // Keeps the callback of an earlier show.
    void ShowUpPanel(const std::string& _title, const std::string& _content) override { Open(_title, _content); }
    void ShowUpPanel(const std::string& _title, const std::string& _contents,
                     const engine::Action& _eCallback) override;

    void OnClickedConfirm() override;

private:
    engine::Action endCallback;
};
