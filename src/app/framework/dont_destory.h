#pragma once

#include "engine/scene/component.h"

// Keeps its object across scene changes. There is one: a later one destroys its own object.
class DontDestory : public engine::Component {
public:
    static engine::Ref<DontDestory> Instance();

protected:
    void Awake() override;
};
