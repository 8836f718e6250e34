#pragma once

#include <optional>
#include <string>

#include "engine/base/describe.h"
#include "engine/platform/services.h"

namespace engine {

// The numbers are kept in the preference store: never change one.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
ENGINE_ENUM(SystemLanguage, Arabic, English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian,
            Spanish, Thai, Turkish, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

// An on-screen keyboard that is showing. Heights are pixels.
struct SoftKeyboard {
    int inputHeight = 0;         // of the edit line on top of the keys
    int visibleFrameHeight = 0;  // what is left of the display for the app
    int displayHeight = 0;
};

// What the phone says about itself: Service<Device>().
struct Device {
    std::string name, model, operatingSystem;
    bool isAndroid = true;  // the kind of phone that the desktop stands in for
    SystemLanguage language = SystemLanguage::English;
    std::string region = "US";     // two capital letters
    std::string locale = "en_US";  // decides how numbers are written
    std::string storageRoot;       // the shared storage, which other apps see too
    int processorCount = 1;
    float dpi = 480;  // 0 when the phone does not say
    TrackingStatus tracking = TrackingStatus::NotDetermined;
    std::optional<SoftKeyboard> keyboard;
};

}  // namespace engine
