/*
 * Looks up expected values in the app's own baked records, so that tests need no copies of them. A
 * missing record or entry is reported as a test failure and yields an empty value instead of
 * throwing, so the test runs on and can report more.
 */
#include "support/records.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"

namespace records {
namespace {
constexpr std::string_view kEvents = "Varnolt/AdjustEventSettings";

std::string Checked(const engine::Json* value, std::string_view what) {
    // A missing value, one that is not a string and an empty string all count as absent.
    if (value && value->IsString() && !value->AsString().empty()) return value->AsString();
    ADD_FAILURE() << "The record holds no " << what;
    return {};
}
}  // namespace

engine::Json Load(std::string_view path) {
    auto record = engine::Resources::LoadJson(path);
    if (!record) ADD_FAILURE() << "There is no record " << path;
    // After a failure the caller gets an empty Json to search.
    return record.value_or(engine::Json());
}

std::string Text(std::string_view path, std::initializer_list<std::string_view> members) {
    const engine::Json record = Load(path);
    const engine::Json* value = &record;
    std::string what(path);
    for (const std::string_view member : members) {
        // Once a member is missing, value stays null for the rest of the path, while what still
        // collects the whole path for the message.
        value = value && value->IsObject() ? value->Find(member) : nullptr;
        what.append(" ").append(member);
    }
    return Checked(value, what);
}

std::string Build(std::string_view field) {
    return Text("Varnolt/BuildSetting", {field});
}

std::string FirstOpenToken() {
    const engine::Json events = Load(kEvents);
    const engine::Json* token = nullptr;
    for (const engine::Json& entry : events["_firstOpenEventInfos"].Items()) {
        // Points into events, which must live until Checked has copied the text. If several
        // entries match, the last one counts.
        if (entry["FirstOpenStyleEnum"].AsInt() == 1) token = entry.Find("EventToken");
    }
    return Checked(token, "first-open token");
}

std::string EventToken(Counted counted, Step step, int value) {
    const engine::Json events = Load(kEvents);
    const engine::Json* token = nullptr;
    for (const engine::Json& entry : events["_specificValueEventInfos"].Items()) {
        // All three keys must match, since entries for the same count and step can differ in their
        // value alone.
        if (entry["ValueStyleEnum"].AsInt() == static_cast<int>(counted) &&
            entry["ActionStyleEnum"].AsInt() == static_cast<int>(step) && entry["Value"].AsInt() == value)
            token = entry.Find("EventToken");
    }
    return Checked(token, "token for events " + std::to_string(static_cast<int>(counted)) + ", step " +
                              std::to_string(static_cast<int>(step)) + ", at " + std::to_string(value));
}

std::string OlderEventToken(std::string_view field) {
    // In this record the tokens are plain members, so no list has to be searched.
    return Text("Varnolt/AdjustEvents", {field});
}

std::string Sent(std::string_view token) {
    return "adjust.SendEvent token='" + std::string(token) + "'";
}

}  // namespace records
