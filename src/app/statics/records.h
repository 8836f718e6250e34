#pragma once

#include <string>
#include <string_view>

#include "engine/base/describe.h"

namespace Varnolt::Statics {

// A row of a static table.
struct Data {
    virtual ~Data() = default;
    // Called once, when the fields have been filled.
    virtual void ParseJson() {}

    // A number in a table's text, or the fallback when the whole text is none. Tables write numbers with a point,
    // whatever the language of the phone that reads them; CollectionExtensions::IntValue reads the player's culture.
    static int InvariantIntValue(std::string_view text, int fallback = 0);
    static double InvariantDoubleValue(std::string_view text, double fallback = 0);

    int id = 0;
    std::string key;
    ENGINE_RECORD(Data, (), (id, key))
};

// A tuning value of the ad layer, as text.
struct RemoteConfig : Data {
    // The interstitial gate: its switch, the first stage, the seconds between two ads, and "N;M" for a window of N
    // seconds that admits M requests after its first.
    static constexpr const char* IS_ON = "IS_ON";
    static constexpr const char* IS_START_LV = "IS_START_LV";
    static constexpr const char* IS_INTERVAL = "IS_INTERVAL";
    static constexpr const char* IS_N_SECSHOW = "IS_N_SECSHOW";
    // The seconds away after which a return asks for an interstitial.
    static constexpr const char* IS_L_FOCUS = "IS_L_FOCUS";
    // The number of saved dolls from which the chances of browsing are taken.
    static constexpr const char* IS_N_LIM_C = "IS_N_LIM_C";
    // Chances out of 100: leaving unsaved, leaving the shop, a dress-up category, a studio tab, an item, deleting a
    // doll.
    static constexpr const char* IS_P_NOSV = "IS_P_NOSV";
    static constexpr const char* IS_P_EXIT_S = "IS_P_EXIT_S";
    static constexpr const char* IS_P_CCC = "IS_P_CCC";
    static constexpr const char* IS_P_LCC = "IS_P_LCC";
    static constexpr const char* IS_P_ITEMSL = "IS_P_ITEMSL";
    static constexpr const char* IS_P_DEL = "IS_P_DEL";

    std::string value;
    ENGINE_RECORD(RemoteConfig, (Data), (value))
};

// A text in the framework's languages.
struct Locale : Data {
    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_;
    ENGINE_RECORD(Locale, (Data), (en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_))
};

}  // namespace Varnolt::Statics
