/*
 * Turns analytics calls into a name and a list of parameters for Note, and keeps real timers,
 * because StopTimer owes its caller a duration. A timer is a banked amount plus, while it runs,
 * the moment it last started. Pausing and resuming move the elapsed time into the bank, and
 * stopping removes the timer. Timer calls are noted even when the key is unknown.
 */
#include "host/reporting/game_analytics_stand_in.h"

#include <cmath>

#include "engine/base/time.h"

namespace host {

using engine::EnumName;
using engine::Json;
using engine::Time;

void GameAnalyticsStandIn::SendAdEvent(const AdEvent& event) {
    Json::Object parameters{{"action", EnumName(event.action)},
                            {"type", EnumName(event.type)},
                            {"sdk", event.sdkName},
                            {"placement", event.placement}};
    // Values that were not given are left out of the list, here and in the events below.
    if (event.duration) parameters.emplace_back("duration", *event.duration);
    if (event.noAdReason) parameters.emplace_back("reason", EnumName(*event.noAdReason));
    Note("SendAdEvent", parameters);
}

void GameAnalyticsStandIn::SendDesignEvent(std::string_view id, std::optional<float> value) {
    Json::Object parameters{{"id", id}};
    if (value) parameters.emplace_back("value", *value);
    Note("SendDesignEvent", parameters);
}

void GameAnalyticsStandIn::SendProgressionEvent(Progression status, const std::vector<std::string>& parts,
                                                std::optional<int> score) {
    Json::Object parameters{{"status", EnumName(status)}};
    // The parts share one key and keep their order, so two parts give two "part" entries.
    for (const std::string& part : parts) parameters.emplace_back("part", part);
    if (score) parameters.emplace_back("score", *score);
    Note("SendProgressionEvent", parameters);
}

void GameAnalyticsStandIn::SendResourceEvent(Flow flow, std::string_view currency, float amount,
                                             std::string_view itemType, std::string_view itemId) {
    Note("SendResourceEvent", {{"flow", EnumName(flow)},
                               {"currency", currency},
                               {"amount", amount},
                               {"itemType", itemType},
                               {"itemId", itemId}});
}

void GameAnalyticsStandIn::SendBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                             std::string_view itemId, std::string_view cartType) {
    Note("SendBusinessEvent", {{"currency", currency},
                               {"amount", amount},
                               {"itemType", itemType},
                               {"itemId", itemId},
                               {"cartType", cartType}});
}

void GameAnalyticsStandIn::StartTimer(std::string_view key) {
    Note("StartTimer", {{"key", key}});
    // Starting a key that already has a timer begins again from zero.
    timers[std::string(key)] = {0, Time::RealtimeSinceStartup()};
}

void GameAnalyticsStandIn::PauseTimer(std::string_view key) {
    Note("PauseTimer", {{"key", key}});
    // Elapsed is worked out before the assignment replaces the timer. Pausing a paused timer
    // changes nothing.
    if (Timer* timer = FindTimer(key)) *timer = {timer->Elapsed(), std::nullopt};
}

void GameAnalyticsStandIn::ResumeTimer(std::string_view key) {
    Note("ResumeTimer", {{"key", key}});
    // Resuming a running timer banks its time and counts on from now, so nothing is lost or
    // counted twice.
    if (Timer* timer = FindTimer(key)) *timer = {timer->Elapsed(), Time::RealtimeSinceStartup()};
}

std::int64_t GameAnalyticsStandIn::StopTimer(std::string_view key) {
    Note("StopTimer", {{"key", key}});
    // Takes the timer out of the map, so stopping the same key again gives 0, as an unknown key
    // does.
    const auto stopped = timers.extract(std::string(key));
    // Started at 10, paused at 13, resumed at 20 and stopped at 24.5, a timer has 3 banked and 4.5
    // running, and gives 7500.
    return stopped ? std::llround(stopped.mapped().Elapsed() * 1000) : 0;
}

double GameAnalyticsStandIn::Timer::Elapsed() const {
    // An empty `runningSince` means paused, and then the bank is the whole answer.
    return banked + (runningSince ? Time::RealtimeSinceStartup() - *runningSince : 0);
}

// Gives null for an unknown key and, unlike the map's own brackets, adds no timer for it.
GameAnalyticsStandIn::Timer* GameAnalyticsStandIn::FindTimer(std::string_view key) {
    const auto found = timers.find(std::string(key));
    return found == timers.end() ? nullptr : &found->second;
}

}  // namespace host
