#pragma once

#include <string>
#include <vector>

#include "journeys/random/dice.h"

// Good, odd and broken files in a pictures folder, which come and go as a player's files do.
class PhotoShelf {
public:
    explicit PhotoShelf(std::string folder);

    // Writes every file as it was at first.
    void Restock() const;
    // The file may be gone by now.
    std::string AnyPath(Dice& dice) const;
    // Removes, damages or restores one file, and says which.
    std::string Disturb(Dice& dice) const;

private:
    struct Photo {
        std::string name, bytes;
    };

    void Write(const Photo& photo, std::size_t length) const;

    const std::string folder;
    std::vector<Photo> photos;
};
