#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A texture, or with none a plain rectangle.
class RawImage : public Graphic {
public:
    explicit RawImage(TexturePtr texture = nullptr) : texture(std::move(texture)) {}

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { Change(texture, std::move(value)); }
    // The part of the texture that is shown. A negative width or height mirrors it.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { Change(uvRect, value); }

    // One unit to each pixel shown. Without a texture it does nothing.
    void SetNativeSize() {
        if (!texture) return;
        GetTransform().SetAnchorMax(GetTransform().AnchorMin());
        GetTransform().SetSizeDelta(texture->Size() * Vector2(std::abs(uvRect.width), std::abs(uvRect.height)));
    }

protected:
    void OnDisable() override { ForgetPieces(); }
    void BuildMesh(Mesh& mesh, Paint& paint) override {
        mesh.AddRect(GetTransform().LocalRect(), uvRect, Color::White());
        paint.texture = texture;
    }

private:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
