/*
 * Holds the overlay's settings as a serialized record with one optional section for each of its
 * two covers. The member initialisers are the defaults of a section, and the view also takes its
 * fade times from them when the full-screen section is absent.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/describe.h"

namespace Varnolt::Util {

// Its sprites are given by resource path, and are empty when absent.
struct SimpleLoadingSettings {
    enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };

    struct FullOfScreen {
        engine::Color DimdColor = engine::Color::Black();
        std::string Thumbnail;
        // Measured against summed frame times. At 0 or below the fade ends in its first step,
        // without waiting for a frame.
        float Duration_show = 0.25F, Duration_hide = 0.25F;
        ENGINE_RECORD(FullOfScreen, (), (DimdColor, Thumbnail, Duration_show, Duration_hide))
    };

    struct PartsOfScreen {
        engine::Color DimdColor = engine::Color::Clear();
        std::string LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // At 0.5 a turn takes two seconds, and a negative value turns the icon the other way.
        float DirectingSpeed = 1;  // turns a second
        ENGINE_RECORD(PartsOfScreen, (), (DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed))
    };

    const std::optional<FullOfScreen>& FullOfScreenInfo() const { return _fullOfScreen; }
    const std::optional<PartsOfScreen>& PartsOfScreenInfo() const { return _partsOfScreen; }

    // An absent section differs from one left at its defaults: the latter does overwrite the
    // template's cover colour.
    std::optional<FullOfScreen> _fullOfScreen;
    std::optional<PartsOfScreen> _partsOfScreen;
    ENGINE_RECORD(SimpleLoadingSettings, (), (_fullOfScreen, _partsOfScreen))
};

}  // namespace Varnolt::Util
