/*
 * Creates, loads and stores the user record as serialized text in an encoded file. Loading falls
 * back to a new record and then evens out the banner arrays, because other code checks an id
 * against the totals alone before indexing all three.
 */
#include "app/user/user_data.h"

#include <algorithm>

#include "app/user/file_save_util.h"
#include "engine/base/format.h"
#include "engine/base/serializer.h"
#include "engine/base/time.h"

namespace Varnolt::Core {
namespace {
constexpr std::string_view kFileName = "UserData";

// As in "1/2/2024 3:04:05 PM", whatever the player's culture.
std::string NowInUsForm() {
    using namespace std::chrono;
    const auto now = engine::Time::LocalNow();
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    // Five minutes and nine seconds past midnight gives "12:05:09 AM"; only minutes and seconds
    // are padded.
    return engine::Format("{}/{}/{} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                          static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                          make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                          is_am(time.hours()) ? "AM" : "PM");
}

// Only lengthens: an array of 20 asked for 11 stays at 20, and added entries are 0.
void Extend(std::vector<int>& counts, std::size_t length) {
    counts.resize(std::max(counts.size(), length));
}
}  // namespace

// The skin arrays get one place more than the highest id, so that ids 0 to 100 all fit.
UserData::UserData()
    : createTime(NowInUsForm()),
      skin_piece_cnt(SKIN_ID_MAX + 1),
      skin_unlock(SKIN_ID_MAX + 1),
      skin_find(SKIN_ID_MAX + 1) {
    InitCPBannerInfo();
}

UserData UserData::LoadFromLocal() {
    const std::string text = FileSaveUtil::Load(kFileName, true, true);
    auto record = engine::Deserialize<UserData>(text);
    if (!record) {
        // Text that is there but does not deserialize is moved away before the new record is
        // written under the same name.
        if (!text.empty()) FileSaveUtil::SetAside(kFileName, true);
        // The result of the write is not used: the new record serves in memory even if it could
        // not be stored.
        record.emplace().SaveToLocal();
    }
    if (record->banner_total_cnt.empty()) {
        // Without clearing, daily entries past BANNER_ID_MAX would survive, as the initialization
        // zeroes only the first 11.
        record->banner_daily_cnt.clear();
        record->banner_daily_time.clear();
        record->InitCPBannerInfo();
    }
    // With 20 totals and 11 daily entries, both daily arrays grow to 20.
    Extend(record->banner_daily_cnt, record->banner_total_cnt.size());
    Extend(record->banner_daily_time, record->banner_total_cnt.size());
    return *record;
}

bool UserData::SaveToLocal() {
    // Set before serializing, so that the file holds the time of this save.
    updateTime = NowInUsForm();
    return FileSaveUtil::Save(kFileName, engine::Serialize(*this), true, true);
}

void UserData::InitCPBannerInfo() {
    for (auto* counts : {&banner_total_cnt, &banner_daily_cnt, &banner_daily_time}) {
        Extend(*counts, BANNER_ID_MAX + 1);
        std::fill_n(counts->begin(), BANNER_ID_MAX + 1, 0);
    }
}

}  // namespace Varnolt::Core
