#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "app/data/data_file.h"
#include "engine/base/statics.h"

namespace Data {

// A row that fills its own fields.
class PublicDataBase {
public:
    virtual ~PublicDataBase() = default;
    virtual void Parse(const engine::Json& jsonObject) = 0;

protected:
    PublicDataBase() = default;
};

// A table of rows D that reads its file when first asked for. T derives from it, and its constructor sets `assetPath`
// and `templateName`.
template <class T, std::derived_from<PublicDataBase> D>
class PublicDataParseBase {
public:
    static T& Instance() {
        auto& instnace = engine::Static<Slot>().instnace;
        if (!instnace) static_cast<PublicDataParseBase&>(instnace.emplace()).Init();
        return *instnace;
    }

    const std::vector<D>& Data() const { return data; }

protected:
    std::string assetPath;
    std::string templateName;  // the member of the file that holds the rows
    std::vector<D> data;

private:
    struct Slot {
        std::optional<T> instnace;
    };

    void Init() {
        const engine::Json rows = LoadDataFileRows(assetPath, templateName);
        data.reserve(rows.Items().size());
        for (const engine::Json& row : rows.Items()) data.emplace_back().Parse(row);
    }
};

}  // namespace Data
