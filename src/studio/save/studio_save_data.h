/*
 * Holds the records of a saved canvas: a base with the placement common to its objects, four
 * records that add what one kind of object needs, and the document that gathers them. A derived
 * record is built from a finished placement and then given its own fields. Objects are kept in
 * lists, while the three layers are optionals, so that a layer without a record can be told from
 * one with default values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dressup/doll/character_data.h"
#include "dressup/items/studio_object_type.h"
#include "engine/base/math.h"

// The canvas document. The field names and their order are the stored form.
namespace GameStudio {

struct StudioObjectData {
    StudioObjectData() = default;
    // With the destructor and the copies declared there is no implicit move, so moving a record
    // copies this base part; a derived record still moves its own strings.
    StudioObjectData(const StudioObjectData&) = default;
    StudioObjectData& operator=(const StudioObjectData&) = default;
    virtual ~StudioObjectData() = default;

    StudioObjectType studioObjectType{};
    int index = 0;
    int siblingIndex = 0;
    engine::Vector2 position;     // in screen pixels
    engine::Vector2 scale{1, 1};  // x is negative while mirrored
    engine::Quaternion rotation;

    ENGINE_RECORD(StudioObjectData, (), (studioObjectType, index, siblingIndex, position, scale, rotation))
};

struct StickerData : StudioObjectData {
    StickerData() = default;
    // Takes over the placement and leaves `path` empty for the caller to fill. Being explicit, it
    // keeps a bare placement from turning into a sticker unnoticed.
    explicit StickerData(const StudioObjectData& placement) : StudioObjectData(placement) {}

    std::string path;  // read only for index 0

    ENGINE_RECORD(StickerData, (StudioObjectData), (path))
};

struct SpeechBubbleData : StudioObjectData {
    SpeechBubbleData() = default;
    explicit SpeechBubbleData(const StudioObjectData& placement) : StudioObjectData(placement) {}

    engine::Color speechBubbleImageColor = engine::Color::White();
    engine::Color bubbleEnterTextColor, bubbleTextColor;
    std::string bubbleText;

    ENGINE_RECORD(SpeechBubbleData, (StudioObjectData),
                  (speechBubbleImageColor, bubbleEnterTextColor, bubbleTextColor, bubbleText))
};

struct CharacterImageData : StudioObjectData {
    CharacterImageData() = default;
    explicit CharacterImageData(const StudioObjectData& placement) : StudioObjectData(placement) {}

    std::string characterPose;  // reserved
    CharacterData characterData;

    ENGINE_RECORD(CharacterImageData, (StudioObjectData), (characterPose, characterData))
};

struct FrameData : StudioObjectData {
    FrameData() = default;
    explicit FrameData(const StudioObjectData& placement) : StudioObjectData(placement) {}

    std::string path;

    ENGINE_RECORD(FrameData, (StudioObjectData), (path))
};

// `Layer` is not used inside. It makes the background, the pattern and the top decoration three
// unrelated types, so that one cannot be assigned to another although their fields are the same.
template <StudioObjectType Layer>
struct LayerImageData {
    // Starts at 1 because background 0 is the photo named by `path`; a default record thus needs
    // no path.
    int index = 1;
    std::string path;  // of the photo that is background 0

    ENGINE_RECORD(LayerImageData, (), (index, path))
};

using BackgroundImageData = LayerImageData<StudioObjectType::BACKGROUND>;
using PatternImageData = LayerImageData<StudioObjectType::PATTERN>;
using TopdecoImageData = LayerImageData<StudioObjectType::TOPDECO>;

// Each list is in the order of its pool; the drawing order is in the records' `siblingIndex`.
struct StudioSaveData {
    std::vector<StickerData> studioObjectDataList;
    std::vector<CharacterImageData> characterImageDataList;
    std::vector<SpeechBubbleData> speechBubbleDataList;
    std::vector<FrameData> frameDataList;
    std::optional<BackgroundImageData> backgroundImageData;
    std::optional<TopdecoImageData> topdecoImageData;
    std::optional<PatternImageData> patternImageData;

    ENGINE_RECORD(StudioSaveData, (),
                  (studioObjectDataList, characterImageDataList, speechBubbleDataList, frameDataList,
                   backgroundImageData, topdecoImageData, patternImageData))
};

}  // namespace GameStudio
