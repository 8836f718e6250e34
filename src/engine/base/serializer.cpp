/*
 * Converts vectors, quaternions and colours to JSON objects with one-letter keys and back. Two
 * helpers do the work, pairing the letters of a key string with a list of numbers by position.
 */
#include "engine/base/serializer.h"

namespace engine {
namespace {

// Each number is stored under one letter of `keys`.
Json WriteNumbers(std::string_view keys, std::initializer_list<float> numbers) {
    Json json;
    std::size_t i = 0;
    // `keys` needs a letter for every number: one position past its end, substr gives an empty
    // key, and beyond that it throws.
    for (float number : numbers) json.Set(keys.substr(i++, 1), number);
    return json;
}

void ReadNumbers(const Json& json, std::string_view keys, std::initializer_list<float*> numbers) {
    std::size_t i = 0;
    // The present value is the fallback, so {"x": 5} read into (1, 2) gives (5, 2).
    for (float* number : numbers) *number = json[keys.substr(i++, 1)].AsFloat(*number);
}

}  // namespace

Json ToJson(Vector2 vector) {
    return WriteNumbers("xy", {vector.x, vector.y});
}

Json ToJson(Vector3 vector) {
    return WriteNumbers("xyz", {vector.x, vector.y, vector.z});
}

Json ToJson(Quaternion rotation) {
    return WriteNumbers("xyzw", {rotation.x, rotation.y, rotation.z, rotation.w});
}

Json ToJson(Color color) {
    return WriteNumbers("rgba", {color.r, color.g, color.b, color.a});
}

void FromJson(const Json& json, Vector2& vector) {
    ReadNumbers(json, "xy", {&vector.x, &vector.y});
}

void FromJson(const Json& json, Vector3& vector) {
    ReadNumbers(json, "xyz", {&vector.x, &vector.y, &vector.z});
}

void FromJson(const Json& json, Quaternion& rotation) {
    ReadNumbers(json, "xyzw", {&rotation.x, &rotation.y, &rotation.z, &rotation.w});
}

void FromJson(const Json& json, Color& color) {
    ReadNumbers(json, "rgba", {&color.r, &color.g, &color.b, &color.a});
}

}  // namespace engine
