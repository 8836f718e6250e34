#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Olvane::Content {

// A short message that hides itself. A new message restarts the clock.
class PermissionToast : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void OnToast(const std::string& str);

private:
    engine::Routine ToastEnded();

    engine::Fresh<engine::RoutineHandle> coroutineToastEnded;
};

}  // namespace Olvane::Content
