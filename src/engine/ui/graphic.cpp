/*
 * Builds a graphic's pieces on demand and keeps them until the rectangle changes or they are
 * marked dirty, running the enabled mesh effects over each new build. It also tests screen points
 * against the padded rectangle.
 */
#include "engine/ui/graphic.h"

namespace engine {

const std::vector<Graphic::Piece>& Graphic::Pieces() {
    const Rect area = GetTransform().LocalRect();
    if (builtFor == area) return pieces;
    // Set before the build, so a call to SetVerticesDirty during it is not lost.
    builtFor = area;
    BuildPieces(pieces);
    for (MeshEffect* effect : Object().GetComponents<MeshEffect>()) {
        if (!effect->IsActiveAndEnabled()) continue;
        for (Piece& piece : pieces) effect->ModifyMesh(piece.mesh);
    }
    return pieces;
}

void Graphic::BuildPieces(std::vector<Piece>& result) {
    // The piece from the last build is reused, so its mesh and paint must be emptied first.
    result.resize(1);
    result[0].mesh.Clear();
    result[0].paint = {};
    BuildMesh(result[0].mesh, result[0].paint);
}

void Graphic::BuildMesh(Mesh& mesh, Paint& /*paint*/) {
    mesh.AddRect(GetTransform().LocalRect(), {0, 0, 1, 1}, Color::White());
}

bool Graphic::Contains(Vector2 screenPoint) const {
    const auto point = ScreenToLocal(GetTransform(), screenPoint);
    return point && GetTransform().LocalRect().Inset(raycastPadding).Contains(*point);
}

void MeshEffect::DirtyGraphic() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    const Affine2 toScreen = transform.ToWorld2D();
    // A transform scaled to nothing has no inverse; Contains then reports a miss.
    if (toScreen.Determinant() == 0) return std::nullopt;
    return toScreen.Inverse().Apply(screenPoint);
}

}  // namespace engine
