#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// Typed values by key, read from memory and written to disk by Flush. A value of another type reads as absent.
class KeyValueStore {
public:
    // A damaged file is set aside and the store starts empty. Throws std::runtime_error when no store can be had there.
    explicit KeyValueStore(std::string path);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) != 0; }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    // Whatever its type; null when absent.
    using Value = std::variant<int, float, std::string>;
    const Value* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits all changes or none. A failure is logged, and the changes wait for the next flush.
    bool Flush();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    int Open();
    bool Commit();

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unflushed;
};

// The engine also flushes both when the app pauses or quits.
KeyValueStore& Preferences();
KeyValueStore& ProgressStore();

// The state behind those two, opened by the engine.
struct Stores {
    std::unique_ptr<KeyValueStore> preferences, progress;
};

}  // namespace engine
