#pragma once

#include <string>
#include <string_view>

// The typed front of the progress store. A write is on disk when the call returns.
class LocalLoader {
public:
    static LocalLoader& Instance();

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetStr(std::string_view key, std::string fallback = {}) const;
    std::string GetLocalStringData(std::string_view key) const { return GetStr(key); }

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetStr(std::string_view key, std::string value);

    // Empties the plain preferences too, and flushes neither store.
    void DeleteAll();
};
