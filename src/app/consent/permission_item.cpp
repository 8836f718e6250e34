#include "app/consent/permission_item.h"

#include "app/consent/permission_manager.h"
#include "engine/platform/intents.h"

namespace Olvane::Content {

void PermissionItem::InitItem(const PermissionData& data, engine::Action callback) {
    toggleCallback = std::move(callback);
    permissionData = data;
    pageIndex = data.pageIndex;
    text->SetText(data.text);
    text->SetFont(PermissionManager::Instance()->GetFont());
    Object().SetActive(true);
}

void PermissionItem::OnToggle() {
    if (!Object().ActiveSelf() || endedState) return;
    if (toggleCallback) toggleCallback();
    if (permissionData.compulsory) return;
    if (CheckState()) {
        PermissionManager::Instance()->OnToastAgree({permissionData.text});
    } else {
        PermissionManager::Instance()->OnToastDisagree(permissionData.text);
    }
}

void PermissionItem::OnMoveDetail() {
    engine::Service<engine::Intents>().OpenUrl(permissionData.pageUrl);
}

void PermissionItem::OnCheck() {
    endedState = true;
    toggle->SetIsOn(true);
    if (check) check->SetActive(true);
    toggle->SetEnabled(false);
}

}  // namespace Olvane::Content
