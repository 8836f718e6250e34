#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "app/user/user_data.h"
#include "engine/base/big_integer.h"
#include "engine/base/event.h"
#include "engine/base/time.h"

namespace Varnolt::Core {

// The framework's user record, loaded on first use. Changes stay in memory until Save.
class User {
public:
    using UserData = Core::UserData;
    using ChangedCoinEvent = engine::Event<int>;
    using ChangeBigCoinEvent = engine::Event<const engine::BigInteger&>;

    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    // Loads the record unless it is loaded, and always reads the big coin again.
    static void Init();
    static bool IsInitialize();
    // Writes both files if anything has changed. After a failed write the next call tries again.
    static void Save();

    // Ads.
    static int AdImpressionCount() { return Read().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
    static int IsImpressionCount() { return Read().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
    static int RvImpressionCount() { return Read().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }
    static bool IsRewardShown() { return Read().is_reward_shown; }
    static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }
    static bool NoAds() { return Read().no_ads; }
    static void SetNoAds(bool value);
    static bool IsOnOpenAppAds() { return Read().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value);
    // Called, if set, when NoAds changes.
    static engine::Action& RefreshNoAds();
    // When the last full-screen ad closed; at first, when this class was first used. Not saved.
    static engine::WallTime& LastAdTime();

    // Profile and progress.
    static const std::string& NickName() { return Read().nick_name; }
    static void SetNickName(std::string value) { Change().nick_name = std::move(value); }
    static const std::string& Country() { return Read().country; }
    static void SetCountry(std::string value) { Change().country = std::move(value); }
    static const std::string& FIREBASE_UID() { return Read().fb_id; }
    static void SetFIREBASE_UID(std::string value) { Change().fb_id = std::move(value); }
    static bool IsCountryUnlocked() { return Read().is_country_unlocked; }
    static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }
    static int Stage() { return Read().stage; }
    static void SetStage(int value) { Change().stage = value; }
    static int Score() { return Read().score; }
    static void SetScore(int value) { Change().score = value; }
    static int LastRanking() { return Read().last_ranking; }
    static void SetLastRanking(int value) { Change().last_ranking = value; }
    static int Skin() { return Read().skin; }
    static void SetSkin(int value) { Change().skin = value; }
    static int Item() { return Read().item; }
    static void SetItem(int value) { Change().item = value; }
    static int Color() { return Read().color; }
    static void SetColor(int value) { Change().color = value; }

    // Currencies: a negative amount becomes 0.
    static int Key() { return Read().key; }
    static void SetKey(int value) { Change().key = std::max(value, 0); }
    static int RoundCoin() { return Read().roundCoin; }
    static void SetRoundCoin(int value) { Change().roundCoin = std::max(value, 0); }
    static int Coin() { return Read().coin; }
    static void SetCoin(int value);
    static engine::BigInteger BigCoin();
    static void SetBigCoin(const engine::BigInteger& value);

    // Not saved.
    static int LastLoseCoin();
    static void SetLastLoseCoin(int value);
    // Raised with the amount stored. Either may be replaced, or emptied.
    static std::shared_ptr<ChangedCoinEvent>& OnChangedCoinEvent();
    static std::shared_ptr<ChangeBigCoinEvent>& OnChangeBigCoinEvent();

    // Skins. Setting a higher id makes room for it; a negative id is ignored.
    static int GetSkinCnt(int id);
    static bool IsSkinFound(int id);
    static bool IsSkinUnlocked(int id);
    static void IncreaseSkinCnt(int id, int count);
    static void SetSkinFound(int id);
    static void SetSkinUnlocked(int id);
    static void SetSkinUnlockedAll();

    // Banners. An id that the record has no room for is ignored. Days are told apart by their day of the month only.
    static int GetBannerCount(int id);
    static int GetDailyBannerCount(int id);
    static void IncreaseBannerCount(int id);

private:
    static const UserData& Read();
    // Marks the record for saving.
    static UserData& Change();
};

}  // namespace Varnolt::Core
