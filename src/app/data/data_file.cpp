/*
 * Loads a JSON file and picks out one array, giving an empty one in place of anything else so that
 * callers can loop over the result unchecked.
 */
#include "app/data/data_file.h"

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

engine::Json LoadDataFileRows(std::string_view path, std::string_view member) {
    const auto file = engine::Resources::LoadJson(path);
    if (file && (*file)[member].IsArray()) return (*file)[member];
    engine::Log::Error(engine::Format("The data file {} is missing or has no array \"{}\"", path, member));
    return engine::Json::Array{};
}
