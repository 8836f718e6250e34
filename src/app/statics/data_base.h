#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/statics/records.h"
#include "core/text/string_extensions.h"
#include "engine/base/statics.h"

namespace Varnolt::Statics {

// The rows of the static tables, for each record type by id and by key. Everything comes out in the order first added.
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    template <class T>
    using Row = std::shared_ptr<const T>;

    // Adds the rows of a table file: an array whose first element says, by having them, whether "id" and "key" are
    // indexed. A row takes the place of an earlier one with its id or key.
    template <engine::Record T>
    static void Parse(std::optional<std::string_view> jsonString) {
        const auto rows = ReadRows(jsonString, typeid(T));
        if (!rows) return;
        const bool hasId = rows->At(0).Has("id");
        const bool hasKey = rows->At(0).Has("key");
        const engine::Json::Array& items = rows->Items();
        for (std::size_t i = 1; i < items.size(); ++i) {
            const engine::Json& row = items[i];
            if (!row.IsObject()) continue;
            const auto record = std::make_shared<T>();
            Data address;
            Util::StringExtensions::DecodeTo(row, address);
            if (hasId && address.id >= 1) TableOf<T>().object_set_by_id.Store(address.id, record);
            if (hasKey && !address.key.empty()) TableOf<T>().object_set_by_key.Store(address.key, record);
            Util::StringExtensions::DecodeTo(row, *record);
            if constexpr (std::derived_from<T, Data>) record->ParseJson();
        }
    }

    // Null when there is no such row.
    template <class T>
    static Row<T> Get(int id) {
        return TableOf<T>().object_set_by_id.Find(id);
    }
    template <class T>
    static Row<T> Get(std::string_view key) {
        return TableOf<T>().object_set_by_key.Find(key);
    }

    // Of the rows that have an id.
    template <class T>
    static int GetCount() {
        return static_cast<int>(TableOf<T>().object_set_by_id.keys.size());
    }
    template <class T>
    static std::vector<int> GetIds() {
        return TableOf<T>().object_set_by_id.keys;
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return TableOf<T>().object_set_by_key.keys;
    }

    template <class T>
    static std::vector<Row<T>> GetValues(TYPE_BY by) {
        if (by == TYPE_BY::ID) return TableOf<T>().object_set_by_id.rows;
        if (by == TYPE_BY::KEY) return TableOf<T>().object_set_by_key.rows;
        return {};
    }
    template <class T>
    static std::vector<Row<T>> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

    static void SetInitialized();
    static bool Initialized();

private:
    template <class Key, class T>
    struct Index {
        void Store(const Key& key, Row<T> row) {
            const auto [place, isNew] = places.try_emplace(key, rows.size());
            if (isNew) {
                keys.push_back(key);
                rows.emplace_back();
            }
            rows[place->second] = std::move(row);
        }
        Row<T> Find(const auto& key) const {
            const auto place = places.find(key);
            return place == places.end() ? nullptr : rows[place->second];
        }

        std::vector<Key> keys;
        std::vector<Row<T>> rows;
        std::map<Key, std::size_t, std::less<>> places;
    };

    template <class T>
    struct Table {
        Index<int, T> object_set_by_id;
        Index<std::string, T> object_set_by_key;
    };

    template <class T>
    static Table<T>& TableOf() {
        return engine::Static<Table<T>>();
    }

    // Logs an error for a text that is not an array with a header and at least one more element.
    static std::optional<engine::Json> ReadRows(std::optional<std::string_view> jsonString, const std::type_info& type);
};

}  // namespace Varnolt::Statics
