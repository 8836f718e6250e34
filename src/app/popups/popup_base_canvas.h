#pragma once

#include <functional>
#include <string>

#include "app/popups/callback_result.h"
#include "app/popups/currency.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

enum class PopupType { YES_OR_NO, NOTICE, TOAST };

using ResultAndTextCallback = std::function<void(CallbackResult, const std::string&)>;

// A popup of the scene. Each kind overrides the ways of showing that it supports; the others show nothing.
class PopupBaseCanvas : public engine::Component {
public:
    PopupType type = PopupType::YES_OR_NO;

    virtual void InitCanvas() {
        rectTr = GetTransform();
        ActiveCanvas(false);
    }
    virtual void ActiveCanvas(bool _b) { Object().SetActive(_b); }
    virtual void OnClickedConfirm() {}

    virtual void ShowUpPanel(const std::string& /*_str*/) {}
    virtual void ShowUpPanel(const std::string& /*_str*/, const engine::Action& /*_eCallback*/) {}
    virtual void ShowUpPanel(float /*_f*/, const ResultCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(Currency /*_cur*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const std::string& /*_content*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const ResultCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const std::string& /*_contents*/,
                             const engine::Action& /*_eCallback*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const std::string& /*_contetnt*/,
                             const ResultCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(const engine::SpritePtr& /*_sprite*/, const ResultCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(const engine::SpritePtr& /*_sprite*/, engine::Color /*_color*/,
                             const ResultCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const ResultAndTextCallback& /*_eCallback*/) {}
    virtual void ShowUpPanel(const std::string& /*_title*/, const std::string& /*_content*/,
                             const ResultAndTextCallback& /*_eCallback*/) {}

protected:
    engine::Ref<engine::RectTransform> rectTr;
};
