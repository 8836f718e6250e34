/*
 * Holds the fixed words of the Firebase reports: events, actions and parameter keys. Code picks an
 * enumerator and its name goes out as text, as when EnumName(EFirebaseParamKey::timespent) gives
 * the key of a duration. ENGINE_ENUM repeats the enumerators of the enum above it, so the two
 * lists must change together.
 */
#pragma once

#include "engine/base/describe.h"

// The names of these values are sent as they stand, and reports are built on them: never rename one.
namespace Varnolt::Core::AnalyticsV2::Handlers {

enum class EFirebaseEvent {
    ad_interstitial,
    ad_rewarded,
    ad_banner,
    ad_impression_invalid,
    ad_native,
    level_start,
    level_end,
    tutorial_complete,
    earn_virtual_currency,
    spend_virtual_currency
};
ENGINE_ENUM(EFirebaseEvent, ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid, ad_native, level_start,
            level_end, tutorial_complete, earn_virtual_currency, spend_virtual_currency)

enum class EFirebaseAction {
    load,
    fail_load,
    loaded,
    prompt,
    start,
    fail_start,
    show,
    fail_show,
    complete,
    fail_complete,
    click,
    revenue_paid
};
ENGINE_ENUM(EFirebaseAction, load, fail_load, loaded, prompt, start, fail_start, show, fail_show, complete,
            fail_complete, click, revenue_paid)

enum class EFirebaseParamKey {
    action,
    placement,
    is_first,
    world_id,
    stage_id,
    stage_state,
    // A level_end carries both fail and success, one as 1 and the other as 0.
    fail,
    success,
    // In seconds, as a floating-point number.
    timespent,
    virtual_currency_name,
    item_name,
    value,
    fail_platform,
    fail_code
};
ENGINE_ENUM(EFirebaseParamKey, action, placement, is_first, world_id, stage_id, stage_state, fail, success, timespent,
            virtual_currency_name, item_name, value, fail_platform, fail_code)

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
