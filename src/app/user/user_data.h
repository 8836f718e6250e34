#pragma once

#include <string>
#include <vector>

#include "engine/base/describe.h"

namespace Varnolt::Core {

// The stored user record. Players' files hold these names in this order.
struct UserData {
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;

    UserData();

    // Makes and writes a new record when there is none; a damaged one is set aside first.
    static UserData LoadFromLocal();
    bool SaveToLocal();
    // Zeroes the counts of the banners 0 to BANNER_ID_MAX.
    void InitCPBannerInfo();

    int score = 0, last_ranking = 0;
    std::string fb_id;
    int color = -1, skin = -1, item = -1;
    int coin = 0, key = 0, stage = 1;
    int adimpressionCount = 0, rvimpressionCount = 0, isimpressionCount = 0;
    std::string nick_name, country = "US";
    std::string createTime, updateTime;
    // By banner id; the two daily arrays are never shorter than the first. The time is a day of the month.
    std::vector<int> banner_total_cnt, banner_daily_cnt, banner_daily_time;
    // By skin id.
    std::vector<int> skin_piece_cnt;
    std::vector<bool> skin_unlock, skin_find;
    bool is_country_unlocked = false, is_reward_shown = false, no_ads = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;

    ENGINE_RECORD(UserData, (),
                  (score, last_ranking, fb_id, color, skin, item, coin, key, stage, adimpressionCount,
                   rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime, banner_total_cnt,
                   banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock, skin_find, is_country_unlocked,
                   is_reward_shown, no_ads, roundCoin, isOnOpenAppAds))
};

}  // namespace Varnolt::Core
