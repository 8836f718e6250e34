/*
 * Fixed vocabularies for analytics text, kept as enums whose spelling is the payload. Each enum is
 * followed by a macro call that lists the same enumerators again, so an added, removed or renamed
 * entry has to change in both places. The enums are separate lists and share spellings without
 * sharing numbers.
 */
#pragma once

#include <string_view>

#include "engine/base/describe.h"

namespace Varnolt::Core {

// The framework's older vocabulary. The names are what is sent.
struct AnalyticsString {
    static constexpr std::string_view COIN = "coin";

    // The trailing underscore of shopopen_cool_ and unlock_cool_ belongs to the name; tidying it
    // away would change the reported text.
    enum class FB_Placement {
        flag,
        shopcoin,
        shopopen_cool_,
        levelend,
        unlock_cool_,
        levelend_ad3x,
        skinshop,
        levelend_play,
        skinshop_cute,
        random_unlock,
        app_start
    };
    ENGINE_NESTED_ENUM(FB_Placement, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop,
                       levelend_play, skinshop_cute, random_unlock, app_start)

    enum class AD_Placement {
        // Because none takes 0, the shared entries sit at other numbers than in FB_Placement:
        // levelend is 3 there and 4 here. Convert between the two by name, not by cast.
        none,
        flag,
        shopcoin,
        shopopen_cool_,
        levelend,
        unlock_cool_,
        treasurebox,
        colorchange,
        levelend_ad3x,
        // A separate entry from shopcoin above, with its own reported text.
        shop_coin,
        shop_item_,
        shadow_open,
        undo,
        redo,
        skinshop,
        ThemePurchase,
        special_enter,
        magic_mid,
        magic_end,
        bonus_enter,
        jump_daily,
        ThemeUnlock,
        ThemeAdCo
    };
    ENGINE_NESTED_ENUM(AD_Placement, none, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, treasurebox,
                       colorchange, levelend_ad3x, shop_coin, shop_item_, shadow_open, undo, redo, skinshop,
                       ThemePurchase, special_enter, magic_mid, magic_end, bonus_enter, jump_daily, ThemeUnlock,
                       ThemeAdCo)

    enum class ItemType { buy, reward, holiday_item };
    ENGINE_NESTED_ENUM(ItemType, buy, reward, holiday_item)

    enum class ItemID {
        LevelEnd,
        RoundEnd,
        LevelendAd3x,
        LevelendAd,
        Shop,
        SkinShop,
        LevelendPlay,
        RandomUnlock,
        TreasureShop,
        BonusGame
    };
    ENGINE_NESTED_ENUM(ItemID, LevelEnd, RoundEnd, LevelendAd3x, LevelendAd, Shop, SkinShop, LevelendPlay, RandomUnlock,
                       TreasureShop, BonusGame)
};

}  // namespace Varnolt::Core
