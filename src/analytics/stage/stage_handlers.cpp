/*
 * Translates a StageReport into the form each back end takes: progression parts, event parameters,
 * a token, a funnel step or a log line. The helpers at the top build the names, and each Handle()
 * decides whether to send and what. Settings are read anew for each report. Only the Firebase
 * handler keeps state between reports: it remembers the last start to time the end that follows.
 */
#include "analytics/stage/stage_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"
#include "analytics/firebase_helper.h"
#include "analytics/settings/adjust_event_settings.h"
#include "engine/base/format.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/social_service.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {
namespace {
using engine::EnumName;
using engine::Format;
using engine::Service;
using Key = EFirebaseParamKey;
using Place = StageReport::Place;
using Where = StageReport::Where;

// Returns a copy. Callers must copy the nested StageSettings() out of it too, as `const auto`
// does, because a reference would dangle once the temporary is gone.
AnalyticsV2Settings Settings() {
    const AnalyticsV2Settings* loaded = AnalyticsSender::Settings();
    return loaded ? *loaded : AnalyticsV2Settings{};
}

// At least `digits` digits, not counting a sign.
std::string Padded(int number, int digits) {
    // The width counts the sign, hence one more for negatives: with three digits 7 becomes "007"
    // and -7 becomes "-007". Longer numbers are not cut.
    return Format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

// "stage_3", or with three digits "stage_003".
std::string Label(const Place& place, std::string_view defaultType, int digits) {
    return Format("{}_{}", place.type.value_or(defaultType), Padded(place.id, digits));
}

// One to three parts, from the widest to the narrowest: world 2, stage 5 and state "hard" give
// "world_2", "stage_5", "hard" with the default names. Without a world the stage comes first.
std::vector<std::string> ProgressionParts(const Where& where) {
    const auto names = Settings().StageSettings();
    std::vector<std::string> parts;
    if (where.world) parts.push_back(Label(*where.world, names.Prefix_World(), 1));
    parts.push_back(Label(where.stage, names.Prefix_Stage(), 1));
    if (where.stateName) parts.emplace_back(*where.stateName);
    return parts;
}

// An empty text stands for an absent one, and its parameter is left out.
void AppendPlace(engine::EventParameters& parameters, std::string_view world, std::string_view stage,
                 std::string_view stateName) {
    if (!world.empty()) parameters.push_back(FirebaseHelper::Text(Key::world_id, world));
    if (!stage.empty()) parameters.push_back(FirebaseHelper::Text(Key::stage_id, stage));
    if (!stateName.empty()) parameters.push_back(FirebaseHelper::Text(Key::stage_state, stateName));
}

bool IsAttributed(const Where& where) {
    const auto keys = Settings().StageSettings();
    // A place without a type counts as a match, so callers who never name types are reported.
    const auto matches = [](const Place& place, std::string_view key) { return !place.type || place.type == key; };
    return matches(where.stage, keys.AdjustKey_Stage()) &&
           (!where.world || matches(*where.world, keys.AdjustKey_World()));
}

// Only a completion is named after the caller's types; the funnel's reports are built on that.
std::string FunnelStep(const Where& where, bool isStart) {
    // The start of stage 1, in world 1 or without a world, is the FirstOpen step, whatever its
    // types or state name.
    if (isStart && where.stage.id == 1 && (!where.world || where.world->id == 1))
        return EnumName(EFunnelEventKey::FirstOpen);
    // World 2, stage 3 of types "map" and "boss" start as "World002_Level003" and complete as
    // "map002_boss003". A state "hard" adds "_hard".
    const auto name = [isStart](const Place& place, EFunnelEventKey key) {
        return (place.type && !isStart ? std::string(*place.type) : EnumName(key)) + Padded(place.id, 3);
    };
    std::string step = where.world ? name(*where.world, EFunnelEventKey::World) + "_" : "";
    step += name(where.stage, EFunnelEventKey::Level);
    if (where.stateName) step += Format("_{}", *where.stateName);
    return step;
}
}  // namespace

void StageEventHandler_GameAnalytics::Handle(const StageReport& report) {
    // Only a completion has a score. For the other operations the optional goes on empty.
    Service<engine::GameAnalytics>().SendProgressionEvent(report.status, ProgressionParts(report.where), report.score);
}

void StageEventHandler_Firebase::Handle(const StageReport& report) {
    const auto names = Settings().StageSettings();
    const Where& where = report.where;
    // Three digits here, against one in ProgressionParts(): stage 3 is "stage_003".
    const std::string world = where.world ? Label(*where.world, names.Prefix_World(), 3) : "";
    const std::string stage = Label(where.stage, names.Prefix_Stage(), 3);
    const std::string stateName(where.stateName.value_or(""));
    if (report.status == Status::Start) {
        SendStartEvent(world, stage, stateName);
    } else {
        SendEndEvent(world, stage, stateName, report.status == Status::Complete);
    }
}

void StageEventHandler_Firebase::SendStartEvent(const std::string& world, const std::string& stage,
                                                const std::string& stateName) {
    // Remembered before the service is checked, so that a stage started while the service is still
    // down gets its duration if the service is up by its end.
    _startTime = engine::Time::Now();
    _lastWorld = world;
    _lastStage = stage;
    _lastStateName = stateName;
    if (!Service<engine::SocialService>().IsInitialized()) return;

    engine::EventParameters parameters;
    AppendPlace(parameters, world, stage, stateName);
    FirebaseHelper::LogEvent(EFirebaseEvent::level_start, std::move(parameters));
}

void StageEventHandler_Firebase::SendEndEvent(const std::string& world, const std::string& stage,
                                              const std::string& stateName, bool success) const {
    if (!Service<engine::SocialService>().IsInitialized()) return;

    engine::EventParameters parameters{FirebaseHelper::Integer(Key::success, success ? 1 : 0),
                                       FirebaseHelper::Integer(Key::fail, success ? 0 : 1)};
    AppendPlace(parameters, world, stage, stateName);
    // All three names must agree. Before the first start _lastStage is empty, which no label is,
    // so nothing matches. The end does not clear the start, so a second end of the same stage
    // counts from it too.
    if (world == _lastWorld && stage == _lastStage && stateName == _lastStateName) {
        const std::chrono::duration<double> spent = engine::Time::Now() - _startTime;
        parameters.push_back({EnumName(Key::timespent), spent.count()});
    }
    FirebaseHelper::LogEvent(EFirebaseEvent::level_end, std::move(parameters));
}

void StageEventHandler_Adjust::Handle(const StageReport& report) {
    if (report.status == Status::Fail || !IsAttributed(report.where)) return;
    using Action = AdjustEventSettings::ESpecificActionStyle;
    const bool isStart = report.status == Status::Start;
    const int stageId = report.where.stage.id;

    std::string token;
    // The result can be ignored: a miss leaves the token empty, and the next check covers both
    // that and an entry without a token. The world plays no part in the lookup, so stage 5 of any
    // world uses the entry for 5.
    AdjustEventSettings::Instance().TryGetSpecificEventToken(AdjustEventSettings::ESpecificValueStyle::Level,
                                                             isStart ? Action::Start : Action::End, stageId, token);
    if (token.empty()) return;
    DebugLogger::Log(*this, isStart ? "SendStartEvent" : "SendCompleteEvent",
                     Format("valueStyle: Level,  stageId: {}", stageId));
    Service<engine::Attribution>().SendEvent(token);
}

void StageEventHandler_Funnel::Handle(const StageReport& report) {
    // The last stage is included: with the default of 5, stage 5 is reported and stage 6 is not.
    // The limit looks at the stage alone, so stage 3 of world 9 passes.
    if (report.status == Status::Fail || report.where.stage.id > Settings().AutoFunnelLastStage()) return;
    const bool isStart = report.status == Status::Start;
    FunnelEventHandler_GameAnalytics().SendFunnelEvent(EFunnelCategory::Tutorial,
                                                       isStart ? EFunnelAction::Start : EFunnelAction::End,
                                                       FunnelStep(report.where, isStart));
}

void StageEventHandler_Dummy::Handle(const StageReport& report) {
    std::string text;
    // Builds text such as "world_2,  stage_5,  score: 300", logged under "CompleteStage".
    for (const std::string& part : ProgressionParts(report.where)) text += (text.empty() ? "" : ",  ") + part;
    if (report.score) text += Format(",  score: {}", *report.score);
    DebugLogger::LogPlain(*this, EnumName(report.status) + "Stage", text);
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
