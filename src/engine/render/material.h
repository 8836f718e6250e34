#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Texture;

// Named properties that say how something is drawn. Text reads "_FaceDilate" and "_OutlineWidth" (both in ems) and
// "_OutlineColor"; other graphics may define their own.
class Material {
public:
    explicit Material(std::string name = {}) : name(std::move(name)) {}

    // The picture of what has none of its own, such as particles.
    std::shared_ptr<Texture> mainTexture;

    const std::string& Name() const { return name; }

    // A property that was never set is zero.
    Vector4 GetVector(std::string_view property) const {
        const auto found = properties.find(property);
        return found == properties.end() ? Vector4() : found->second;
    }
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const {
        const Vector4 value = GetVector(property);
        return {value.x, value.y, value.z, value.w};
    }

    void SetVector(std::string property, Vector4 value) { properties[std::move(property)] = value; }
    void SetFloat(std::string property, float value) { SetVector(std::move(property), {value, 0, 0, 0}); }
    void SetColor(std::string property, Color c) { SetVector(std::move(property), {c.r, c.g, c.b, c.a}); }

private:
    std::string name;
    std::map<std::string, Vector4, std::less<>> properties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
