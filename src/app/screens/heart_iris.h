#pragma once

#include "engine/ui/graphic.h"

// The cover of a transition: everything but a heart-shaped hole, drawn from the material that FadeScene animates. The
// two ratios close the hole's width and height, and the offset tilts it. Open it covers nothing, closed everything.
class HeartIris : public engine::Graphic {
public:
    engine::Color coverColor, rimColor;
    // Optional. It grows in the middle as the hole closes.
    engine::Ref<engine::Transform> emblem;

protected:
    void LateUpdate() override;
    void BuildMesh(engine::Mesh& mesh, engine::Paint& paint) override;

private:
    // Of the width, the height and the tilt, each from 0 to 1.
    engine::Vector3 Closure() const;
};
