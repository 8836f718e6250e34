#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Varnolt::UIv2 {

class IClickEventable {
public:
    virtual ~IClickEventable() = default;
    virtual void OnButtonEvent(engine::Button& button) = 0;
    virtual void OnToggleEvent(engine::Toggle& toggle) = 0;
};

// Marks a view whose elements are assigned by path.
class IAssignable {
public:
    virtual ~IAssignable() = default;
};

class UIBase : public engine::Component, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(engine::Button& /*button*/) override {}
    void OnToggleEvent(engine::Toggle& /*toggle*/) override {}
};

// The slot of the one mounted view. A component leaves it by itself when it is destroyed; anything else must unmount.
namespace AssignHelper {

// Replaces any other. Logs an error and returns false for a view that is missing or destroyed.
bool MountUI(IClickEventable* script);
// Does nothing unless it is the mounted one.
void UnmountUI(const IClickEventable* script);
IClickEventable* MountedScript();

}  // namespace AssignHelper
}  // namespace Varnolt::UIv2
