#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/culture.h"
#include "engine/base/random.h"

// Where a collection may be missing, it is passed by pointer.
namespace Varnolt::Util::CollectionExtensions {

// The library's notion of an empty text includes the word "null".
inline bool IsNullOrEmpty(std::string_view str) {
    return str.empty() || str == "null";
}

template <std::ranges::sized_range Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return !collection || std::ranges::empty(*collection);
}

// "true" or "false" in any letter case, with white space around it at most.
std::optional<bool> ParseBool(std::string_view text);

// Gives the fallback unless the whole text is a value of the type, as the current culture writes it.
template <class T>
struct ValueParser {
    T operator()(std::string_view o, T fallback = {}) const {
        if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(o).value_or(fallback);
        } else {
            return engine::Culture::Current().Parse<T>(o).value_or(fallback);
        }
    }
};

inline constexpr ValueParser<bool> BoolValue;
inline constexpr ValueParser<float> FloatValue;
inline constexpr ValueParser<double> DoubleValue;
inline constexpr ValueParser<std::int8_t> SbyteValue;
inline constexpr ValueParser<std::int16_t> ShortValue;
inline constexpr ValueParser<int> IntValue;
inline constexpr ValueParser<std::int64_t> LongValue;
inline constexpr ValueParser<std::uint8_t> ByteValue;
inline constexpr ValueParser<std::uint16_t> UshortValue;
inline constexpr ValueParser<std::uint32_t> UintValue;
inline constexpr ValueParser<std::uint64_t> UlongValue;

// Keeps every part, the empty ones too. An empty text, or the separator 0, gives no parts.
std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

// Skips the parts that are empty texts.
template <class T, class Convert>
std::vector<T> ToList(std::string_view s, Convert onConvert, char separator = ',') {
    std::vector<T> list;
    for (const std::string& part : ToStringList(s, separator)) {
        if (!IsNullOrEmpty(part)) list.push_back(onConvert(part));
    }
    return list;
}

// A part that does not parse becomes false or 0.
template <class T>
struct ListParser {
    std::vector<T> operator()(std::string_view s, char separator = ',') const {
        return ToList<T>(s, ValueParser<T>(), separator);
    }
};

inline constexpr ListParser<bool> ToBoolList;
inline constexpr ListParser<float> ToFloatList;
inline constexpr ListParser<double> ToDoubleList;
inline constexpr ListParser<std::int8_t> ToSbyteList;
inline constexpr ListParser<std::int16_t> ToShortList;
inline constexpr ListParser<int> ToIntList;
inline constexpr ListParser<std::int64_t> ToLongList;
inline constexpr ListParser<std::uint8_t> ToByteList;
inline constexpr ListParser<std::uint16_t> ToUshortList;
inline constexpr ListParser<std::uint32_t> ToUintList;
inline constexpr ListParser<std::uint64_t> ToUlongList;

// A missing list is neither within range nor out of it.
template <class List>
bool IsWithinRange(const List* src, int index) {
    return src && index >= 0 && index < std::ssize(*src);
}

template <class List>
bool IsOutOfRange(const List* src, int index) {
    return src && !IsWithinRange(src, index);
}

template <class List, class T>
bool TryGetValue(const List* list, int index, T& value) {
    const bool found = IsWithinRange(list, index);
    value = found ? T((*list)[index]) : T();
    return found;
}

// The values may be objects, or smart pointers to objects; a stored null pointer stays null.
template <class Map>
auto* GetOrNew(Map* src, const typename Map::key_type& key) {
    using Value = typename Map::mapped_type;
    if constexpr (requires { typename Value::element_type; }) {
        if (src && !src->contains(key)) src->emplace(key, std::make_unique<typename Value::element_type>());
        return src ? src->at(key).get() : nullptr;
    } else {
        return src ? &(*src)[key] : nullptr;
    }
}

// An array that is already stored keeps its length.
template <class Map>
typename Map::mapped_type* GetOrNewArray(Map* src, const typename Map::key_type& key, int length) {
    return src ? &src->try_emplace(key, length).first->second : nullptr;
}

// Trades elements between the two halves, so the last of an odd count never moves. A read-only list is left alone.
inline constexpr auto Shuffle = []<std::ranges::random_access_range List>(List&& list) {
    if constexpr (std::permutable<std::ranges::iterator_t<List>> || requires { list.flip(); }) {
        constexpr int kPasses = 5;
        const auto first = std::ranges::begin(list);
        const int half = static_cast<int>(std::ranges::ssize(list) / 2);
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < half; ++i) std::iter_swap(first + i, first + half + engine::Random::Range(0, half));
        }
    }
};

inline constexpr auto ShuffleArray = Shuffle;
inline constexpr auto ShffleTArray = Shuffle;
inline constexpr auto ShuffleList = Shuffle;
inline constexpr auto ShuffleTList = Shuffle;
inline constexpr auto ShuffleIntArray = Shuffle;
inline constexpr auto ShuffleIntList = Shuffle;
inline constexpr auto ShuffleStringList = Shuffle;

}  // namespace Varnolt::Util::CollectionExtensions
