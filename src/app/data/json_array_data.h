#pragma once

#include <string_view>
#include <vector>

#include "app/data/data_file.h"
#include "engine/base/serializer.h"

// The shape {"data": [...]} of most data files and of some saved lists.
template <class T>
struct JsonArrayData {
    std::vector<T> data;

    const std::vector<T>& GetResourceJsonData(std::string_view path) {
        engine::FromJson(LoadDataFileRows(path, "data"), data);
        return data;
    }

    ENGINE_RECORD(JsonArrayData, (), (data))
};
