#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/json.h"

// What the records that a publisher fills in hold, read from the records as they are built into this copy of the game,
// so that a test holds whatever ids, hosts and tokens it ships with. Each fails the test that asks for a value that the
// record does not have, since an empty one would prove nothing.
namespace records {

// A record by its resource path ("Varnolt/BuildSetting").
engine::Json Load(std::string_view path);
// A text field of a record, by the path of its members ("_iosPlatformInfo", "Id").
std::string Text(std::string_view path, std::initializer_list<std::string_view> members);
// A text field of the build record.
std::string Build(std::string_view field);

// The numbers by which the attribution record lists its events and their steps.
enum class Counted { Level = 10, Ads = 20, Interstitials = 21, RewardedVideos = 22 };
enum class Step { Start = 1, End = 2, Each = 3 };

// The attribution tokens: of the app's first start, of an event's step at a number (the later entry counts), and of a
// field of the older record.
std::string FirstOpenToken();
std::string EventToken(Counted counted, Step step, int value);
std::string OlderEventToken(std::string_view field);

// The call by which the attribution service is sent a token, as the event journal writes it.
std::string Sent(std::string_view token);

}  // namespace records
