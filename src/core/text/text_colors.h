/*
 * Gives named colours that can be called like functions on a piece of text. Each name is a
 * constant TextColor holding its hex code, and calling it hands the text and that code to
 * WithColor, the one place that decides what becomes of the colour. WithColor drops the code, so
 * every name returns the same plain copy of its text, and swapping one name for another changes no
 * result. The constants are inline, so source files that include the header share one object per
 * name.
 */
#pragma once

#include <string>
#include <string_view>

namespace Varnolt::Util::ColorExtensions {

// Our logs are plain text, so the colour is not written.
inline std::string WithColor(std::string_view s, std::string_view /*color*/) {
    // The copy owns its characters, so the result stays valid after the text behind the view is
    // gone.
    return std::string(s);
}

// Yellow("text") is WithColor("text", "#ffff00").
struct TextColor {
    // A view, not a copy, so the characters must outlive the object. The string literals below
    // last for the whole program; a temporary string would not. The codes below are '#' and six
    // lower-case hex digits, but nothing here checks that form.
    std::string_view color;

    // Const, so that the constexpr objects below can be called. Two names may carry one code, as
    // Aqua and Cyan do with #00ffff.
    std::string operator()(std::string_view s) const { return WithColor(s, color); }
};

// clang-format off
inline constexpr TextColor
    MediumVioletRed{"#c71585"}, DeepPink{"#ff1493"}, PaleVioletRed{"#db7093"},
    HotPink{"#ff69b4"}, LightPink{"#ffb6c1"}, Pink{"#ffc0cb"},
    DarkRed{"#8b0000"}, Red{"#ff0000"}, Firebrick{"#b22222"},
    Crimson{"#dc143c"}, IndianRed{"#cd5c5c"}, LightCoral{"#f08080"},
    Salmon{"#fa8072"}, DarkSalmon{"#e9967a"}, LightSalmon{"#ffa07a"},
    OrangeRed{"#ff4500"}, Tomato{"#ff6347"}, DarkOrange{"#ff8c00"},
    Coral{"#ff7f50"}, Orange{"#ffa500"}, DarkKhaki{"#bdb76b"},
    Gold{"#ffd700"}, Khaki{"#f0e68c"}, PeachPuff{"#ffdab9"},
    Yellow{"#ffff00"}, PaleGoldenrod{"#eee8aa"}, Moccasian{"#ffe4b5"},
    PapyaWhip{"#ffefd5"}, LemonChiffon{"#fffacd"}, LightYellow{"#ffffe0"},
    Maroon{"#800000"}, Brown{"#a52a2a"}, SaddleBrown{"#8b4513"},
    Sienna{"#a0522d"}, Chocolate{"#d2691e"}, DarkGoldenrod{"#b8860b"},
    Peru{"#cd853f"}, RosyBrown{"#bc8f8f"}, Goldenrod{"#daa520"},
    SandyBrown{"#f4a460"}, Tan{"#d2b48c"}, Burlywood{"#deb887"},
    Wheat{"#f5deb3"}, NavajoWhite{"#ffdead"}, Bisque{"#ffe4c4"},
    BlanchedAlmond{"#ffebcd"}, Cornsilk{"#fff8dc"}, DarkGreen{"#006400"},
    Green{"#008000"}, DarkOliveGreen{"#556b2f"}, ForestGreen{"#228b22"},
    SeaGreen{"#2e8b57"}, Olive{"#808000"}, OliveDrab{"#6b8e23"},
    MediumSeaGreen{"#3cb371"}, LimeGreen{"#32cd32"}, Lime{"#00ff00"},
    SpringGreen{"#00ff7f"}, MediumSpringGreen{"#00fa9a"}, DarkSeaGreen{"#8fbc8f"},
    MediumAquamarine{"#66cdaa"}, YellowGreen{"#9acd32"}, LawnGreen{"#7cfc00"},
    Charteuse{"#7fff00"}, LightGreen{"#90ee90"}, GreenYellow{"#adff2f"},
    PaleGreen{"#98fb98"}, Teal{"#008080"}, DarkCyan{"#008b8b"},
    LightSeaGreen{"#20b2aa"}, CadetBlue{"#5f9ea0"}, DarkTurquoise{"#00ced1"},
    MediumTurquoise{"#48d1cc"}, Turquoise{"#40e0d0"}, Aqua{"#00ffff"},
    Cyan{"#00ffff"}, Aquamarine{"#7fffd4"}, PaleTurquoise{"#afeeee"},
    LightCyan{"#e0ffff"}, Navy{"#000080"}, DarkBlue{"#00008b"},
    MediumBlue{"#0000cd"}, Blue{"#0000ff"}, MidnightBlue{"#191970"},
    RoyalBlue{"#4169e1"}, SteelBlue{"#4682b4"}, DodgerBlue{"#1e90ff"},
    DeepSkyBlue{"#00bfff"}, CornflowerBlue{"#6495ed"}, SkyBlue{"#87ceeb"},
    LightSkyBlue{"#87cefa"}, LightSteelBlue{"#b0c4de"}, LightBlue{"#add8e6"},
    PowderBlue{"#b0e0e6"}, Indigo{"#4b0082"}, Purple{"#800080"},
    DarkMagenta{"#8b008b"}, DarkViolet{"#9400d3"}, DarkSlateBlue{"#483d8b"},
    BlueViolet{"#8a2be2"}, DarkOrchid{"#9932cc"}, Fuchsia{"#ff00ff"},
    Magenta{"#ff00ff"}, SlateBlue{"#6a5acd"}, MediumSlateBlue{"#7b68ee"},
    MediumOrchid{"#ba55d3"}, MediumPurple{"#9370db"}, Orchid{"#da70d6"},
    Violet{"#ee82ee"}, Plum{"#dda0dd"}, Thistle{"#d8bfd8"},
    Lavender{"#e6e6fa"}, MistyRose{"#ffe4e1"}, AntiqueWhite{"#faebd7"},
    Linen{"#faf0e6"}, Beige{"#f5f5dc"}, WhiteSmoke{"#f5f5f5"},
    LavenderBlush{"#fff0f5"}, OldLace{"#fdf5e6"}, AliceBlue{"#f0f8ff"},
    Seashell{"#fff5ee"}, GhostWhite{"#f8f8ff"}, Honeydew{"#f0fff0"},
    FloralWhite{"#fffaf0"}, Azure{"#f0ffff"}, MintCream{"#f5fffa"},
    Snow{"#fffafa"}, Ivory{"#fffff0"}, White{"#ffffff"},
    Black{"#000000"}, DarkSlateGray{"#2f4f4f"}, DimGray{"#696969"},
    SlateGray{"#708090"}, Gray{"#808080"}, LightSlateGray{"#778899"},
    DarkGray{"#a9a9a9"}, Silver{"#c0c0c0"}, LightGray{"#d3d3d3"},
    Gainsboro{"#dcdcdc"};
// clang-format on

}  // namespace Varnolt::Util::ColorExtensions
