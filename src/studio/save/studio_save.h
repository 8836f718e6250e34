#pragma once

#include <deque>

#include "studio/layers/layers.h"
#include "studio/objects/studio_object_pool.h"

namespace GameStudio {

// Keeps the canvas from one visit of the studio to the next, as one document in the progress store.
class StudioSave : public engine::Component {
public:
    static constexpr const char* kKey = "StudioData";

    engine::Event<> OnSaveCompleteEvent, OnLoadCompleteEvent;

    void Init(StudioObjects stickers, StudioObjects speechBubbles, StudioObjects characterImages, StudioObjects frames,
              StudioBackground& background, TopDeco& topDecoration, Pattern& patternLayer);

    const StudioSaveData& Data() const { return data; }
    // From Load to OnLoadCompleteEvent: the dolls appear one after another.
    bool IsRestoring() const { return isRestoring; }

    // During a restore, when the canvas does not yet hold everything, the save waits for its end.
    void Save();
    // Restores the stored document, if there is one that can be read.
    void LoadEdtingData();
    void SetData(const StudioSaveData& document);
    // Makes the canvas show Data().
    void Load();
    // The end of a restore: puts its objects in their saved drawing order.
    void SetObjectSiblingIndex();
    // For clearing the canvas while a restore runs.
    void DropWaitingDolls() { waitingDolls.clear(); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

private:
    struct Restored {
        engine::Ref<StudioObject> object;
        int siblingIndex;
    };

    void Restore(const StudioObjectData& record, StudioObject& object);
    engine::Routine RestoreDolls();

    StudioSaveData data;
    std::vector<Restored> spawnedStudioObjectList;
    StudioObjects stickerObjectPool, speechBubblePool, characterImagePool, framePool;
    engine::Ref<StudioBackground> studioBackground;
    engine::Ref<TopDeco> topDeco;
    engine::Ref<Pattern> pattern;
    std::deque<CharacterImageData> waitingDolls;
    bool isRestoring = false, isSaveWaiting = false;
};

}  // namespace GameStudio
