/*
 * Draws the transition cover as a mesh with a heart-shaped hole. Each frame the mesh is marked
 * dirty, and the rebuild turns the material's current values back into closure fractions. These
 * set the size and tilt of the hole, round which rings of quads form a soft rim and then the solid
 * cover.
 */
#include "app/screens/heart_iris.h"

#include "app/screens/fade_scene.h"

using engine::Vector2;

namespace {

constexpr std::uint32_t kSegments = 120;
constexpr float kTilt = 0.5F;  // radians
constexpr float kRimWidth = 22, kSoftEdge = 3;

// A point of a heart round the origin, which holds the circle of radius 1. All of it is in sight of the origin.
Vector2 Heart(float angle) {
    // At angle 0 the raw y is 13 - 5 - 2 - 1 = 5, which the shift and this divisor turn into 1,
    // the notch. At pi it is -17, which gives -1.75, the tip.
    constexpr float kInnerRadius = 8;
    const float sine = std::sin(angle);
    const float y = 13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle) - std::cos(4 * angle);
    return Vector2(16 * sine * sine * sine, y + 3) / kInnerRadius;
}

Vector2 Turned(Vector2 point, float angle) {
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

}  // namespace

// Inverts the interpolation done by FadeScene: an offset y of -3.02 lies halfway between 0.26 and
// -6.3 and gives 0.5.
engine::Vector3 HeartIris::Closure() const {
    const engine::Material& material = *GetMaterial();
    return {engine::InverseLerp(kFadeOpen.xRatio, kFadeClosed.xRatio, material.GetFloat(FadeCoverState::kXRatio)),
            engine::InverseLerp(kFadeOpen.yRatio, kFadeClosed.yRatio, material.GetFloat(FadeCoverState::kYRatio)),
            engine::InverseLerp(kFadeOpen.offsetY, kFadeClosed.offsetY, material.GetVector(FadeCoverState::kOffset).y)};
}

void HeartIris::LateUpdate() {
    SetVerticesDirty();
    // The emblem grows only over the last twentieth of the closing: at a width closure of 0.975 it
    // has half its size.
    if (emblem) emblem->SetLocalScale(engine::Vector3(engine::InverseLerp(0.95F, 1, Closure().x)));
}

void HeartIris::BuildMesh(engine::Mesh& mesh, engine::Paint& /*paint*/) {
    const engine::Rect area = GetTransform().LocalRect();
    const engine::Vector3 closure = Closure();
    if (closure.x == 0 && closure.y == 0) return;
    // A hole without width or height still has its rim, which the rings would draw round the
    // centre, so the closed cover is a plain rectangle.
    if (closure.x == 1 || closure.y == 1) return mesh.AddRect(area, {}, coverColor);

    // Half the diagonal, 500 for an area of 600 by 800. As the heart holds the unit circle, a hole
    // scaled by this clears the corners when open, and an outer ring at twice this still covers
    // them when the hole is tiny.
    const float reach = engine::Length(area.Size()) / 2;
    const Vector2 hole = reach * (1.0F - Vector2(closure));
    const std::pair<float, engine::Color> rings[] = {
        {0, rimColor.WithAlpha(0)},          {kSoftEdge, rimColor},   {kRimWidth, rimColor},
        {kRimWidth + kSoftEdge, coverColor}, {2 * reach, coverColor},
    };
    const auto vertex = [&](std::uint32_t segment, std::size_t ring) -> engine::Vertex {
        // The tilt fades as the cover closes: 0.5 radians when open, 0.25 halfway, upright at the
        // end.
        const Vector2 edge = Turned(Heart(2 * engine::kPi * segment / kSegments), kTilt * (1 - closure.z));
        return {area.Center() + edge * hole + engine::Normalized(edge) * rings[ring].first, {}, rings[ring].second};
    };
    for (std::size_t ring = 0; ring + 1 < std::size(rings); ++ring) {
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            // Joins the last segment, 119, to segment 0, which closes the ring.
            const std::uint32_t next = (segment + 1) % kSegments;
            mesh.AddQuad(vertex(segment, ring), vertex(segment, ring + 1), vertex(next, ring + 1), vertex(next, ring));
        }
    }
}
