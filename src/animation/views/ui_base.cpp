/*
 * Keeps the one mounted view in a shared slot, as a pointer beside a handle on its owner.
 * MountedScript checks the handle at each read, so a destroyed component reads as null.
 */
#include "animation/views/ui_base.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnolt::UIv2::AssignHelper {
namespace {

struct Slot {
    IClickEventable* _mountedScript = nullptr;
    engine::Owner owner = engine::Owner::None();
};

}  // namespace

bool MountUI(IClickEventable* script) {
    // IClickEventable does not derive from Tracked, so this cast can give null for a valid script.
    const engine::Owner owner = dynamic_cast<const engine::Tracked*>(script);
    if (!script || owner.IsGone()) {
        engine::Log::Error("[Varnolt.UIv2.AssignHelper.MountUI] 뷰 또는 뷰의 오브젝트가 없습니다.");
        return false;
    }
    engine::Static<Slot>() = {script, owner};
    return true;
}

void UnmountUI(const IClickEventable* script) {
    if (script == MountedScript()) engine::Static<Slot>() = {};
}

IClickEventable* MountedScript() {
    const Slot& slot = engine::Static<Slot>();
    return slot.owner.IsGone() ? nullptr : slot._mountedScript;
}

}  // namespace Varnolt::UIv2::AssignHelper
