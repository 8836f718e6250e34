/*
 * Runs the row of one clause. A change of the toggle goes to the callback first; for an optional
 * clause the manager then shows a toast and is handed the answer.
 */
#include "app/consent/permission_item.h"

#include "app/consent/permission_manager.h"
#include "engine/platform/intents.h"

namespace Olvane::Content {

void PermissionItem::InitItem(const PermissionData& data, engine::Action callback) {
    toggleCallback = std::move(callback);
    permissionData = data;
    pageIndex = data.pageIndex;
    text->SetText(data.text);
    // The manager reads the region's font before it initialises the popup.
    text->SetFont(PermissionManager::Instance()->GetFont());
    Object().SetActive(true);
}

void PermissionItem::OnToggle() {
    if (!Object().ActiveSelf() || endedState) return;
    if (toggleCallback) toggleCallback();
    // A compulsory clause is neither toasted nor kept on its own.
    if (permissionData.compulsory) return;
    const engine::Ref<PermissionManager> manager = PermissionManager::Instance();
    if (CheckState()) {
        manager->OnToastAgree({permissionData.text});
    } else {
        manager->OnToastDisagree(permissionData.text);
    }
    // The toast has told the player of the change, so it is kept.
    manager->KeepAnswer({permissionData.pageIndex, CheckState()});
}

void PermissionItem::OnMoveDetail() {
    engine::Service<engine::Intents>().OpenUrl(permissionData.pageUrl);
}

void PermissionItem::OnCheck() {
    // Set before the toggle is switched, so that OnToggle returns early if that change calls it.
    endedState = true;
    toggle->SetIsOn(true);
    if (check) check->SetActive(true);
    toggle->SetEnabled(false);
}

}  // namespace Olvane::Content
