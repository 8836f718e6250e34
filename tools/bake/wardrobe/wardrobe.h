#pragma once

#include <memory>
#include <vector>

#include "bake/art/kit.h"
#include "bake/base/geometry.h"

namespace bake {

inline constexpr Box kCanvas{0, 0, 720, 1024};

// A doll to draw: what it wears, and its tints.
struct Look {
    std::vector<int> codes;
    Colour skin;
    Colour hair;
    std::string body = "all";  // or "head", or "none"
};

struct Category {
    std::string key;
    int startCode = 0;
    int itemCount = 0;
    int group = 0;
    int sortOrder = 0;
    std::vector<std::string> layers;  // one unnamed layer for a single sprite
    bool tinted = false;
    double zoom = 0;  // the most that a cell enlarges an item
    bool cellShowsRightHalf = false;
    Box sheetView;
    Look icon;
    bool iconShowsRightHalf = false;

    bool HasSleeves() const { return layers.back() == "arm"; }
};

enum class Lock { Free, Ad, Shop };

struct Item {
    int code = 0;
    const Category* category = nullptr;
    fs::path silhouette;
    std::vector<std::string> colours;
    std::string print;
    std::string motif;
    Lock lock = Lock::Free;

    std::string Title() const;
};

struct BodyLayer {
    std::string name;
    std::string sprite;
    int sortOrder = 0;
    bool skin = false;
};

// The sources under assets/wardrobe/, with the records that they share with the game. Throws if a table is faulty.
struct Wardrobe {
    explicit Wardrobe(const fs::path& source);
    Wardrobe(const Wardrobe&) = delete;

    const Item& ItemOf(int code) const;
    std::vector<const Item*> ItemsOf(std::string_view key) const;

    fs::path folder;
    fs::path records;
    Kit kit;
    std::vector<Category> categories;
    std::vector<Item> items;
    std::vector<BodyLayer> body;
    std::vector<Colour> skinTones;
    std::vector<Colour> hairColours;
};

}  // namespace bake
