#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A sprite, or with none a plain rectangle. A clear one draws nothing and still catches the pointer.
class Image : public Graphic {
public:
    // A sliced image keeps the sprite's borders at their size and stretches what lies between them.
    enum class Type { Simple, Sliced };

    explicit Image(SpritePtr sprite = nullptr, Type type = Type::Simple) : sprite(std::move(sprite)), type(type) {}
    explicit Image(Color color) { SetColor(color); }

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { Change(sprite, std::move(value)); }
    // While there is one, it is shown in the sprite's place.
    const SpritePtr& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(SpritePtr value) { Change(overrideSprite, std::move(value)); }

    Type GetType() const { return type; }
    void SetType(Type value) { Change(type, value); }
    // Units to a pixel of the borders. They shrink further, all alike, where the rectangle is too small for them.
    float BorderScale() const { return borderScale; }
    void SetBorderScale(float value) { Change(borderScale, value); }
    // Of a simple image: it is fitted inside the rectangle, round the pivot.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }

    // One unit to the sprite's pixel. Without a sprite it does nothing.
    void SetNativeSize();

    LayoutSizes Measure(Axis axis) override;

protected:
    void OnDisable() override { ForgetPieces(); }
    void BuildMesh(Mesh& mesh, Paint& paint) override;

private:
    const SpritePtr& Shown() const { return overrideSprite ? overrideSprite : sprite; }
    bool IsSliced() const { return type == Type::Sliced && Shown()->Border() != Sides{}; }

    SpritePtr sprite, overrideSprite;
    Type type = Type::Simple;
    float borderScale = 1;
    bool preserveAspect = false;
};

}  // namespace engine
