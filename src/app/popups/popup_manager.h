#pragma once

#include <utility>
#include <vector>

#include "app/popups/popup_base_canvas.h"

// The popups of one scene. A callback is kept until the next popup of its type: wrap it in WhileAlive when what it
// captures may go before the scene does.
class PopupManager : public engine::Component {
public:
    std::vector<engine::Ref<PopupBaseCanvas>> popUpCanvases;

    // The first live manager to have woken.
    static engine::Ref<PopupManager> Instance();

    // Takes the arguments of any PopupBaseCanvas::ShowUpPanel, with texts already translated. Gives the canvas of that
    // type, or none when the scene has none.
    template <class... Args>
    PopupBaseCanvas* ShowUpPopup(PopupType _type, Args&&... args) {
        PopupBaseCanvas* canvas = GetPopupBaseCanvas(_type);
        if (canvas) canvas->ShowUpPanel(std::forward<Args>(args)...);
        return canvas;
    }
    void ClosePopUp(PopupType _pType);

    // Hides every canvas.
    void InitMgr();

protected:
    void Awake() override;
    void Start() override { InitMgr(); }

private:
    PopupBaseCanvas* GetPopupBaseCanvas(PopupType _type) const;
};
