#pragma once

#include "app/consent/permission_manager.h"
#include "app/sound/sound_manager.h"

namespace Olvane::Content {

// Both open the clauses again, in view mode.
class PermissionButton : public engine::Component {
public:
    void onClick() {
        SoundManager::Instance()->PlaySFX("click");
        PermissionManager::Instance()->OnForcePermission(NextGDPR);
    }
    static void NextGDPR(PermissionState /*permissionState*/) {}
};

class GDPRButton : public engine::Component {
public:
    void OnClick() { PermissionManager::Instance()->OnForcePermission(nullptr); }
};

}  // namespace Olvane::Content
