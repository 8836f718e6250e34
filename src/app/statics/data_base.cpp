/*
 * Keeps the flag that tells whether the tables are loaded, and checks a table's text before its
 * rows are read.
 */
#include "app/statics/data_base.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Varnolt::Statics {
namespace {
struct DataBaseState {
    bool _initialized = false;
};
}  // namespace

void DataBase::SetInitialized() {
    engine::Static<DataBaseState>()._initialized = true;
}

bool DataBase::Initialized() {
    return engine::Static<DataBaseState>()._initialized;
}

std::optional<engine::Json> DataBase::ReadRows(std::optional<std::string_view> jsonString, const std::type_info& type) {
    // An absent text is skipped without an error, unlike one that is malformed or too short.
    if (!jsonString) return std::nullopt;
    auto rows = engine::Json::Parse(*jsonString);
    // The first element is the header, so two are the least that hold a row.
    if (rows && rows->Items().size() >= 2) return rows;
    engine::Log::Error("Static - " + engine::TypeName(type) + "이 비어있습니다.");
    return std::nullopt;
}

}  // namespace Varnolt::Statics
