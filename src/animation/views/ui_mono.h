/*
 * Gives views public lists of element references, names for common event signatures, and input
 * handlers that do nothing until overridden. The class neither fills the lists nor connects the
 * handlers to the controls in them; that is left to the code that builds the view.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnolt::UI {

// Base of a view whose builder lists the elements that it controls.
class UIMono : public engine::Component {
public:
    using Event_UIVisible = engine::Event<>;
    using Event_UISetWithInt = engine::Event<int>;
    using Event_UISetWithInt2 = engine::Event<int, int>;
    using Event_UISetWithBool = engine::Event<bool>;
    using Event_ButtonClick = engine::Event<>;
    using Event_ButtonClickWithBool = engine::Event<bool>;
    using Event_ButtonClickWithInt = engine::Event<int>;
    using Event_ButtonClickWithInt2 = engine::Event<int, int>;
    using Event_ButtonClickWithIB = engine::Event<int, bool>;
    using Event_ButtonClickWithString = engine::Event<const std::string&>;
    using Event_ButtonClickWithString2 = engine::Event<const std::string&, const std::string&>;

    // Both lists hold the same type, so the compiler will not notice a text put in the wrong one.
    std::vector<engine::Ref<engine::Text>> m_Txt, m_TMP;
    std::vector<engine::Ref<engine::Image>> m_Img;
    std::vector<engine::Ref<engine::Button>> m_Btn;
    std::vector<engine::Ref<engine::RectTransform>> m_Rt;
    std::vector<engine::Ref<engine::InputField>> m_If;
    std::vector<engine::Ref<engine::GameObject>> m_Go;
    engine::Ref<engine::RectTransform> m_Transform;

    // Gets a number where the two handlers below get the control itself, so a view has to know
    // which id belongs to which button.
    virtual void OnButtonEvent(int /*buttonId*/) {}
    virtual void OnInputFieldEnd(engine::InputField& /*inputField*/) {}
    virtual void OnToggleEvent(engine::Toggle& /*toggle*/) {}

    // Listeners that do nothing, for the events of the same names.
    void NULL_Event_UIVisible() {}
    // The parameters of these listeners must stay in step with the event types above.
    void NULL_Event_UISetWithInt(int /*v*/) {}
    void NULL_Event_UISetWithInt2(int /*v1*/, int /*v2*/) {}
    void NULL_Event_ButtonClickWithIB(int /*type*/, bool /*bFlag*/) {}
    void NULL_Event_UISetWithBool(bool /*v*/) {}
    void NULL_Event_ButtonClickWithString(const std::string& /*str*/) {}
};

}  // namespace Varnolt::UI
