/*
 * Shows a message and starts a timed routine that hides it again.
 */
#include "app/consent/permission_toast.h"

#include "app/consent/permission_manager.h"

namespace Olvane::Content {

void PermissionToast::OnToast(const std::string& str) {
    text->SetText(str);
    text->SetFont(PermissionManager::Instance()->GetFont());
    // Hiding it first restarts its entrance.
    Object().SetActive(false);
    Object().SetActive(true);
    // Without this the earlier message's timer would run on: a second message 2 seconds after the
    // first would vanish after 0.175 seconds.
    StopCoroutine(coroutineToastEnded);
    coroutineToastEnded = StartCoroutine(ToastEnded());
}

engine::Routine PermissionToast::ToastEnded() {
    co_yield engine::Seconds{2.175};
    Object().SetActive(false);
}

}  // namespace Olvane::Content
