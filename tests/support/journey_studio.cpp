/*
 * Prepares stored dolls, photos and canvases, and leads a player into the studio. The Store
 * functions write what the studio reads when it opens, so they belong before Open. Outfit and
 * FullCanvas depend only on their arguments and the screen size, which lets a test build the same
 * value again to compare.
 */
#include "support/journey_studio.h"

#include "app/data/local_loader.h"
#include "dressup/doll/character_capture_camera.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/doll/part_catalogue.h"
#include "engine/base/files.h"
#include "engine/base/serializer.h"
#include "engine/platform/application.h"
#include "studio/hub/studio_manager.h"
#include "studio/save/studio_save.h"

namespace studio_setup {
using namespace engine;
using namespace GameStudio;

void Open(drive::Driver& player) {
    player.Until([] { return drive::Find("title.studio"); }, "the title");
    player.Wait(0.5);
    // The terms are not asked on every start, and the wait above gives them time to appear.
    if (drive::Find("consent.agree_all")) player.Tap("consent.agree_all");
    player.Tap("title.studio");
    AwaitRestore(player);
}

void AwaitRestore(drive::Driver& player) {
    player.Until("studio.add_doll");
    const StudioManager& studio = *StudioManager::Instance();
    // Two things have to finish: the canvas's objects come back over several frames, and the
    // dolls' pictures are captured by a camera of their own.
    player.Until([&] { return !studio.StudioSave().IsRestoring() && !studio.CharacterCaptureCamera().IsRunning(); },
                 "the dolls' pictures");
}

CharacterData Outfit(int number) {
    CharacterData outfit;
    outfit.SetDefaultValue();
    for (const char* key : {"hair_front", "hair_back", "eye", "eyebrow", "mouth", "onepiece", "shoes"}) {
        const CharacterPartInfo& category = CharacterPartData::Entry(key);
        // Wraps round within the category: with 10 items, numbers 0 to 9 give StartCode + 1 to
        // StartCode + 10, and number 10 gives StartCode + 1 again.
        outfit.SetPartData(key, category.StartCode + 1 + number % category.PartItemCount);
    }
    return outfit;
}

void StoreDolls(int count) {
    // A reference to the live list, so the changes count at once and Save writes them.
    auto& slots = CharacterSlotData::CharacterDatas();
    slots.clear();
    for (int number = 0; number < count; ++number) slots.push_back(Outfit(number));
    CharacterSlotData::Save();
}

void StoreCanvas(const StudioSaveData& canvas) {
    LocalLoader::Instance().SetStr(StudioSave::kKey, Serialize(canvas));
}

std::string WritePhoto(const std::string& path, int width, int height) {
    Bitmap photo(width, height);
    for (int y = 0; y < height; ++y) {
        // Red follows x and green follows y, each starting over after 255, so a shifted, flipped
        // or cropped photo looks different.
        for (int x = 0; x < width; ++x) photo.At(x, y) = Color32::From(Color::FromBytes(x % 256, y % 256, 160));
    }
    if (!files::Write(path, EncodeJpeg(photo))) throw drive::Failure("cannot write " + path);
    return path;
}

StudioSaveData FullCanvas(const std::string& photo) {
    constexpr int kPoolContainers = 4;
    int placed = 0;
    // Numbers the objects across all kinds, so the order of the calls below is the drawing order.
    const auto next = [&placed](StudioObjectType type, int index, float scale) {
        // Steps of these two irrational lengths spread any number of points evenly.
        const Vector2 spread(std::fmod(placed * 0.7549F, 1.0F), std::fmod(placed * 0.5698F, 1.0F));
        StudioObjectData data;
        data.studioObjectType = type;
        data.index = index;
        // Keeps every middle between a tenth and nine tenths of the screen's width and height.
        data.position = Screen::Size() * (0.1F + 0.8F * spread);
        data.scale = Vector2(scale);
        // Goes through -16, -8, 0, 8 and 16 degrees in turn.
        data.rotation = Euler({0, 0, (placed % 5 - 2) * 8});
        // Counts up only here, after position and rotation have used the same number. The first
        // object gets 4.
        data.siblingIndex = kPoolContainers + placed++;
        return data;
    };

    StudioSaveData canvas;
    // Each round adds a frame, three stickers, a bubble and a doll: 120 objects in all. The
    // stickers use the indices 1 to 60 once each, while frames and bubbles repeat 1 to 12.
    for (int i = 0; i < 20; ++i) {
        canvas.frameDataList.emplace_back(next(StudioObjectType::FRAME, 1 + i % 12, 1)).path = photo;
        for (int k = 1; k <= 3; ++k)
            canvas.studioObjectDataList.emplace_back(next(StudioObjectType::STICKER, 3 * i + k, 1));
        canvas.speechBubbleDataList.emplace_back(next(StudioObjectType::SPEECH_BUBBLE, 1 + i % 12, 2)).bubbleText =
            "Hello, friend!";
        canvas.characterImageDataList.emplace_back(next(StudioObjectType::CHARACTER_IMAGE, 0, 1.5F)).characterData =
            Outfit(i);
    }
    // This doll was numbered last and so lies on top; in the middle of the screen it is easy to
    // find and touch.
    canvas.characterImageDataList.back().position = Screen::Size() / 2.0F;
    canvas.backgroundImageData = {2, ""};
    canvas.patternImageData = {3, ""};
    canvas.topdecoImageData = {1, ""};
    return canvas;
}

}  // namespace studio_setup
