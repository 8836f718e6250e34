#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/consent/permission_item.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Olvane::Content {

// The list of clauses, with its buttons.
class PermissionPopup : public engine::Component {
public:
    using EndedCallback = std::function<void(const PermissionAnswers&)>;

    std::vector<engine::Ref<PermissionItem>> items;  // clauses beyond these rows are not shown
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Text> textTitle, textAllAgree;
    engine::Ref<engine::Text> textStart;  // optional
    engine::Ref<engine::ScrollRect> scroll;
    engine::Event<> OnClickCloseEvent;

    void InitPopup(const std::string& strTitle, const std::string& strAllAgree, const std::string& strStart,
                   const std::vector<PermissionData>& permissionDatas, EndedCallback callback);

    // Enables the start button when every compulsory clause is agreed to.
    void UpdateToggle();
    // Ends with the toggles as they stand.
    void AgreeStart();
    void AllAgree();
    void ClosePopup() { OnClickCloseEvent.Raise(); }
    void EndedAndReturnState();

private:
    engine::Routine DelayEndedReturn();

    std::vector<engine::Ref<PermissionItem>> liveItems;
    EndedCallback endedCallback;
    bool isEnded = false;
};

}  // namespace Olvane::Content
