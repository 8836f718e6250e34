/*
 * Keeps the noted device values in one static record and works out the height of the keyboard on
 * show.
 */
#include "app/framework/pelvora_system_info.h"

#include "engine/platform/device.h"

void PelvoraSystemInfo::SetKeyboardHeight(float value) {
    if (value > 0) State()._keyboardHeight = value;
}

int PelvoraSystemInfo::GetKeyboardHeight(bool includeInput) {
    const auto& keyboard = engine::Service<engine::Device>().keyboard;
    if (!keyboard) return 0;
    // A display of 2400 with a visible frame of 1500 gives 900, or 1000 with an edit line of 100.
    return (includeInput ? keyboard->inputHeight : 0) + keyboard->displayHeight - keyboard->visibleFrameHeight;
}

PelvoraSystemInfo::Values& PelvoraSystemInfo::State() {
    return engine::Static<Values>();
}
