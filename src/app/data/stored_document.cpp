/*
 * Parses a saved text and checks its shape; on failure it finds a spare key for the text before
 * returning null.
 */
#include "app/data/stored_document.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/key_value_store.h"

using namespace engine;

Json LoadStoredDocument(const std::string& key, std::string_view requiredArray) {
    KeyValueStore& store = ProgressStore();
    const std::string text = store.GetString(key);
    if (text.empty()) return {};
    Json document = Json::Parse(text).value_or(Json());
    if (document.IsObject() && (requiredArray.empty() || document[requiredArray].IsArray())) return document;

    std::string spare = key + "_unreadable";
    // The text itself is the fallback, so the search ends at a free key or at one that already
    // holds this same text, and loading one bad text repeatedly makes a single copy. If
    // KEY_unreadable holds a different text, KEY_unreadable_2 is tried next.
    for (int n = 2; store.GetString(spare, text) != text; ++n) spare = Format("{}_unreadable_{}", key, n);
    store.SetString(spare, text);
    store.Flush();
    Log::Warning(Format("The document '{}' cannot be read; its text is kept under '{}'", key, spare));
    return {};
}
