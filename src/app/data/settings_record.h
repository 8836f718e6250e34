#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/serializer.h"

// Nothing when the app ships no such record, or it is not a JSON object.
template <engine::Record T>
std::optional<T> FindSettingsRecord(std::string_view path) {
    return engine::Deserialize<T>(engine::Resources::LoadText(path).value_or(""));
}

// For a record that every build has: without it an error is logged, and a new record stands in.
template <engine::Record T>
T LoadSettingsRecord(std::string_view path) {
    if (auto record = FindSettingsRecord<T>(path)) return std::move(*record);
    engine::Log::Error(engine::Format("The settings record {} cannot be read", path));
    return T{};
}
