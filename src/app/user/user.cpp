/*
 * Holds one user record and the big coin in shared state and loads both on first use. Getters go
 * through Read and setters through Change, which sets the dirty flag that Save looks at. The big
 * coin lives outside the record, in a file of its own, but shares that flag. The coin setters
 * raise their events once the new amount is stored.
 */
#include "app/user/user.h"

#include <optional>

#include "app/user/file_save_util.h"
#include "core/math/math_util.h"
#include "engine/base/statics.h"

namespace Varnolt::Core {
namespace {
using engine::BigInteger;
using Util::MathUtil::SaturatedSum;

struct UserState {
    std::optional<UserData> _data;
    bool _dirty = false;
    int _lastLoseCoin = 0;
    BigInteger _bigCoin;
    std::shared_ptr<User::ChangedCoinEvent> changedCoin = std::make_shared<User::ChangedCoinEvent>();
    std::shared_ptr<User::ChangeBigCoinEvent> changedBigCoin = std::make_shared<User::ChangeBigCoinEvent>();
    engine::Action refreshNoAds;
    engine::WallTime lastAdTime = engine::Time::Now();
};

UserState& State() {
    return engine::Static<UserState>();
}

UserState& Loaded() {
    // Init and IsInitialize use State instead of this function, since calling it from there would
    // recurse without end.
    if (!User::IsInitialize()) User::Init();
    return State();
}

template <class T>
bool Holds(const std::vector<T>& values, int id) {
    // The signed size keeps the comparison right for int ids.
    return id >= 0 && id < std::ssize(values);
}

// An id outside the array reads as 0 or false.
template <class T>
T ValueAt(const std::vector<T>& values, int id) {
    return Holds(values, id) ? values[id] : T{};
}

// Writing id 105 to an array of 101 entries makes it 106 long, with zeros between. The id must not
// be negative: -1 would wrap to a length of 0 and empty the array, so callers check first.
template <class T>
void SetGrowing(std::vector<T>& values, int id, T value) {
    if (!Holds(values, id)) values.resize(static_cast<std::size_t>(id) + 1);
    values[id] = value;
}

// Runs from 1 to 31, so the 0 stored for a new banner never equals today.
int DayOfMonth() {
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(engine::Time::LocalNow()));
    return static_cast<int>(static_cast<unsigned>(today.day()));
}
}  // namespace

void User::Init() {
    UserState& state = State();
    // A record already in memory is kept, along with its unsaved changes.
    if (!state._data) state._data = UserData::LoadFromLocal();
    const std::string bigCoin = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    // A text that is no number, or a negative amount, becomes 0.
    state._bigCoin = std::max(BigInteger::Parse(bigCoin).value_or(0), BigInteger(0));
}

bool User::IsInitialize() {
    return State()._data.has_value();
}

void User::Save() {
    UserState& state = State();
    // The flag is set only after loading, so past this line the record is known to exist.
    if (!state._dirty) return;
    // If the record cannot be written the big coin is not tried, and the flag stays set so that
    // the next call writes both.
    const bool saved = state._data->SaveToLocal() && FileSaveUtil::Save(FILENAME_BIGCOIN, state._bigCoin.ToString(),
                                                                        USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    state._dirty = !saved;
}

void User::SetNoAds(bool value) {
    if (value == NoAds()) return;
    Change().no_ads = value;
    // The copy lets the action replace RefreshNoAds while it runs. It is called after the change,
    // so it reads the new value.
    if (const engine::Action refresh = RefreshNoAds()) refresh();
}

void User::SetIsOnOpenAppAds(bool value) {
    if (value != IsOnOpenAppAds()) Change().isOnOpenAppAds = value;
}

engine::Action& User::RefreshNoAds() {
    return State().refreshNoAds;
}

engine::WallTime& User::LastAdTime() {
    return State().lastAdTime;
}

void User::SetCoin(int value) {
    Change().coin = std::max(value, 0);
    // Reads the amount back, so SetCoin(-5) raises 0.
    if (OnChangedCoinEvent()) OnChangedCoinEvent()->Raise(Coin());
}

BigInteger User::BigCoin() {
    return Loaded()._bigCoin;
}

void User::SetBigCoin(const BigInteger& value) {
    // Loading has to come first, or a later load would overwrite this amount with the one in the
    // file.
    Loaded()._bigCoin = std::max(value, BigInteger(0));
    State()._dirty = true;
    if (OnChangeBigCoinEvent()) OnChangeBigCoinEvent()->Raise(BigCoin());
}

int User::LastLoseCoin() {
    return State()._lastLoseCoin;
}

void User::SetLastLoseCoin(int value) {
    State()._lastLoseCoin = value;
}

std::shared_ptr<User::ChangedCoinEvent>& User::OnChangedCoinEvent() {
    return State().changedCoin;
}

std::shared_ptr<User::ChangeBigCoinEvent>& User::OnChangeBigCoinEvent() {
    return State().changedBigCoin;
}

int User::GetSkinCnt(int id) {
    return ValueAt(Read().skin_piece_cnt, id);
}

bool User::IsSkinFound(int id) {
    return ValueAt(Read().skin_find, id);
}

bool User::IsSkinUnlocked(int id) {
    return ValueAt(Read().skin_unlock, id);
}

void User::IncreaseSkinCnt(int id, int count) {
    if (id >= 0) SetGrowing(Change().skin_piece_cnt, id, SaturatedSum(GetSkinCnt(id), count));
}

void User::SetSkinFound(int id) {
    if (id >= 0) SetGrowing(Change().skin_find, id, true);
}

void User::SetSkinUnlocked(int id) {
    if (id >= 0) SetGrowing(Change().skin_unlock, id, true);
}

void User::SetSkinUnlockedAll() {
    // Covers the places the array has now; it does not grow.
    Change().skin_unlock.assign(Read().skin_unlock.size(), true);
}

int User::GetBannerCount(int id) {
    return ValueAt(Read().banner_total_cnt, id);
}

int User::GetDailyBannerCount(int id) {
    if (!Holds(Read().banner_total_cnt, id)) return 0;
    // This getter also writes. With a count of 6 stored for day 14, the first call on day 15 sets
    // the count to 0 and the day to 15, and marks the record for saving.
    if (const int today = DayOfMonth(); Read().banner_daily_time[id] != today) {
        Change().banner_daily_cnt[id] = 0;
        Change().banner_daily_time[id] = today;
    }
    return Read().banner_daily_cnt[id];
}

void User::IncreaseBannerCount(int id) {
    if (!Holds(Read().banner_total_cnt, id)) return;
    // The daily getter clears another day's count before 1 is added, so yesterday's 6 becomes 1
    // and not 7.
    Change().banner_daily_cnt[id] = SaturatedSum(GetDailyBannerCount(id), 1);
    Change().banner_total_cnt[id] = SaturatedSum(GetBannerCount(id), 1);
}

const UserData& User::Read() {
    return *Loaded()._data;
}

UserData& User::Change() {
    Loaded()._dirty = true;
    return *State()._data;
}

}  // namespace Varnolt::Core
