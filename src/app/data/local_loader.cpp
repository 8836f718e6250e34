/*
 * Forwards typed reads and writes to the engine's progress store and holds no values itself.
 * Getters hand the caller's fallback to the store, and each setter flushes straight after its
 * write.
 */
#include "app/data/local_loader.h"

#include "engine/base/statics.h"
#include "engine/storage/key_value_store.h"

using engine::ProgressStore;

LocalLoader& LocalLoader::Instance() {
    return engine::Static<LocalLoader>();
}

bool LocalLoader::GetBool(std::string_view key, bool fallback) const {
    return ProgressStore().GetBool(key, fallback);
}

void LocalLoader::SetBool(std::string_view key, bool value) {
    ProgressStore().SetBool(key, value);
    // The flush belongs to every setter, so a series of writes costs one flush for each value.
    ProgressStore().Flush();
}

int LocalLoader::GetInt(std::string_view key, int fallback) const {
    return ProgressStore().GetInt(key, fallback);
}

void LocalLoader::SetInt(std::string_view key, int value) {
    ProgressStore().SetInt(key, value);
    ProgressStore().Flush();
}

float LocalLoader::GetFloat(std::string_view key, float fallback) const {
    return ProgressStore().GetFloat(key, fallback);
}

void LocalLoader::SetFloat(std::string_view key, float value) {
    ProgressStore().SetFloat(key, value);
    ProgressStore().Flush();
}

std::string LocalLoader::GetStr(std::string_view key, std::string fallback) const {
    return ProgressStore().GetString(key, std::move(fallback));
}

void LocalLoader::SetStr(std::string_view key, std::string value) {
    ProgressStore().SetString(key, std::move(value));
    ProgressStore().Flush();
}

void LocalLoader::DeleteAll() {
    ProgressStore().DeleteAll();
    // App keeps its language and its changed flag in the preferences, so both go too, though
    // App::Language still returns a language it has already cached.
    engine::Preferences().DeleteAll();
}
