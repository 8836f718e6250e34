#pragma once

#include "engine/scene/component.h"

// The gift of doll parts at the studio's first start.
class ResourceUpdate : public engine::Component {
public:
    // Grants them unless that has been done.
    void GetResource();
    void GetSecondResourceUpdate();

private:
    bool isFirst = false;  // true once granted
};
