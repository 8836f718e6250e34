/*
 * Makes a fixed set of pictures in memory once, then writes, shortens or removes their files in
 * the folder. The bytes in `photos` stay as the constructor made them, so Restock and Disturb can
 * bring back a whole file whatever has happened to it on disk.
 */
#include "journeys/random/photo_shelf.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"

using namespace engine;

PhotoShelf::PhotoShelf(std::string picturesFolder) : folder(std::move(picturesFolder)) {
    constexpr Color32 kTeal{40, 160, 170, 255};
    const std::string png = EncodePng(Bitmap(160, 120, kTeal)), jpeg = EncodeJpeg(Bitmap(90, 200, kTeal));
    photos = {
        {"beach.png", png},
        {"tower.JPG", jpeg},
        {"holiday/day one/snow.jpeg", jpeg},
        {"dot.png", EncodePng(Bitmap(1, 1, kTeal))},
        {"ribbon.png", EncodePng(Bitmap(6000, 1, kTeal))},
        {"thread.png", EncodePng(Bitmap(2, 3000, kTeal))},
        {"glass.png", EncodePng(Bitmap(64, 64))},
        {"\"사진\" {0} %s\\\n.png", png},
        {"caf\xe9.png", png},
        {"disguised.png", jpeg},
        {"torn.png", png.substr(0, png.size() / 2)},
        {"letter.jpg", "Dear grandmother,"},
        {"empty.png", ""},
    };
}

void PhotoShelf::Restock() const {
    for (const Photo& photo : photos) Write(photo, photo.bytes.size());
}

std::string PhotoShelf::AnyPath(Dice& dice) const {
    return dice.OneIn(30) ? folder : folder + "/" + dice.Of(photos).name;
}

std::string PhotoShelf::Disturb(Dice& dice) const {
    const Photo& photo = dice.Of(photos);
    if (dice.OneIn(4)) {
        files::Remove(folder + "/" + photo.name);
        return "remove " + photo.name;
    }
    const bool damaged = dice.OneIn(4);
    // The added 1 lets the length run from 0 up to the full size: the 17 bytes of the letter may
    // be cut to anything from 0 to 17. It also keeps the empty file from asking the dice for a
    // number below 0, which would divide by zero.
    Write(photo, damaged ? dice.Below(photo.bytes.size() + 1) : photo.bytes.size());
    return (damaged ? "cut short " : "restore ") + photo.name;
}

void PhotoShelf::Write(const Photo& photo, std::size_t length) const {
    if (!files::Write(folder + "/" + photo.name, photo.bytes.substr(0, length)))
        throw std::runtime_error("cannot write " + photo.name);
}
