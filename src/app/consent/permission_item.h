#pragma once

#include "app/consent/permission_data.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace Olvane::Content {

// The row of one clause.
class PermissionItem : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> check;  // optional; shown once all is agreed to

    // `callback` hears of every change of the toggle, which is left as it is.
    void InitItem(const PermissionData& data, engine::Action callback);

    void OnToggle();
    void OnMoveDetail();
    // Agrees for good, without a toast of its own.
    void OnCheck();

    const PermissionData& GetPermissionData() const { return permissionData; }
    // Whether this row lets the player go on.
    bool ConfirmItem() const { return !Object().ActiveSelf() || !permissionData.compulsory || CheckState(); }
    bool CheckState() const { return toggle->IsOn(); }

private:
    int pageIndex = 0;
    engine::Action toggleCallback;
    PermissionData permissionData;
    bool endedState = false;
};

}  // namespace Olvane::Content
