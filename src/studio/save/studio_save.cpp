/*
 * Writes the canvas to local storage and rebuilds it from there. Init has to come first, since it
 * hands over the pools and layers that both directions use. Loading restores stickers, speech
 * bubbles, frames and layers at once, then the dolls one by one in a routine, and sorts the
 * restored objects last. Until that is done, Save only notes that it was asked for.
 */
#include "studio/save/studio_save.h"

#include "app/data/local_loader.h"
#include "app/data/stored_document.h"
#include "dressup/doll/character_capture_camera.h"
#include "engine/base/serializer.h"
#include "studio/hub/studio_manager.h"
#include "studio/objects/character_image.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_frame.h"

namespace GameStudio {
using namespace engine;

namespace {

// Rebuilds one list of records from the placed objects of a pool. Kind must be the pool's real
// type, or the cast throws. An object whose ToRecord gives nothing, such as a frame still waiting
// for its photo, is left out.
template <class Kind, class KindData>
void RecordPlaced(const StudioObjects& pool, std::vector<KindData>& records) {
    records.clear();
    for (const auto& object : pool) {
        if (!object->IsPlaced()) continue;
        if (auto record = dynamic_cast<Kind&>(*object).ToRecord()) records.push_back(std::move(*record));
    }
}

}  // namespace

void StudioSave::Init(StudioObjects stickers, StudioObjects speechBubbles, StudioObjects characterImages,
                      StudioObjects frames, StudioBackground& background, TopDeco& topDecoration,
                      Pattern& patternLayer) {
    stickerObjectPool = std::move(stickers);
    speechBubblePool = std::move(speechBubbles);
    characterImagePool = std::move(characterImages);
    framePool = std::move(frames);
    // From here on Save does its work, as it takes a set background for the sign that Init has
    // run.
    studioBackground = background;
    topDeco = topDecoration;
    pattern = patternLayer;
    background.OnPhotoPickedEvent.Add(this, &StudioSave::Save);
}

void StudioSave::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void StudioSave::Save() {
    // Before Init the stored document has not been read, and the canvas is not yet the player's.
    if (!studioBackground) return;
    // During a restore this notes the request. Otherwise it clears an older one, which the save
    // below fulfils.
    isSaveWaiting = isRestoring;
    if (isRestoring) return;

    RecordPlaced<CharacterImage>(characterImagePool, data.characterImageDataList);
    RecordPlaced<Sticker>(stickerObjectPool, data.studioObjectDataList);
    RecordPlaced<SpeechBubble>(speechBubblePool, data.speechBubbleDataList);
    RecordPlaced<StudioFrame>(framePool, data.frameDataList);
    data.backgroundImageData = {studioBackground->Index(), studioBackground->ImagePath()};
    data.topdecoImageData = {topDeco->Index(), topDeco->ImagePath()};
    data.patternImageData = {pattern->Index(), pattern->ImagePath()};
    LocalLoader::Instance().SetStr(kKey, Serialize(data));
    OnSaveCompleteEvent.Raise();
}

void StudioSave::LoadEdtingData() {
    const Json stored = LoadStoredDocument(kKey, "studioObjectDataList");
    if (stored.IsNull()) return;
    StudioSaveData document;
    FromJson(stored, document);
    SetData(document);
}

void StudioSave::SetData(const StudioSaveData& document) {
    data = document;
    Load();
}

void StudioSave::Load() {
    // Ends a RestoreDolls still running from an earlier load, which would go on placing dolls and
    // sort too early.
    StopAllCoroutines();
    spawnedStudioObjectList.clear();
    // Set before objects return to their pools, because their listeners may call Save, and that
    // would overwrite the very lists in data that are read below.
    isRestoring = true;

    const auto restoreAll = [this](const auto& records, const StudioObjects& pool) {
        // The whole pool is emptied first, so that each pool[i] is free and SetActive takes
        // effect.
        for (const auto& object : pool) object->ReturnToPool();
        // Records beyond the pool's size are dropped: five records and a pool of three restore the
        // first three.
        for (std::size_t i = 0; i < std::min(records.size(), pool.size()); ++i) Restore(records[i], *pool[i]);
    };
    restoreAll(data.studioObjectDataList, stickerObjectPool);
    restoreAll(data.speechBubbleDataList, speechBubblePool);
    restoreAll(data.frameDataList, framePool);

    // A layer without a record stays as it is.
    if (data.backgroundImageData) studioBackground->SetBackground(*data.backgroundImageData);
    if (data.topdecoImageData) topDeco->SetTopDeco(*data.topdecoImageData);
    if (data.patternImageData) pattern->SetPattern(*data.patternImageData);

    for (const auto& doll : characterImagePool) doll->ReturnToPool();
    waitingDolls.assign(data.characterImageDataList.begin(), data.characterImageDataList.end());
    StartCoroutine(RestoreDolls());
}

// The order matters. The object must be active before SetData, because LocalPathImage ignores
// results on an inactive one. The note and the listener must also be in place by then, since a
// photo that fails to load can delete the object within SetData, and the listener has to find the
// note to remove it.
void StudioSave::Restore(const StudioObjectData& record, StudioObject& object) {
    object.SetActive();
    spawnedStudioObjectList.push_back({object, record.siblingIndex});
    // A missing photo deletes its object, as may the player; what then takes it from the pool is a new object.
    object.DisableEvent.Add(this, [this, deleted = Ref(object)] {
        std::erase_if(spawnedStudioObjectList, [&](const Restored& noted) { return noted.object == deleted; });
    });
    object.SetData(record);
}

Routine StudioSave::RestoreDolls() {
    const CharacterCaptureCamera& camera = StudioManager::Instance()->CharacterCaptureCamera();
    while (camera.IsRunning()) co_yield NextFrame{};

    while (!waitingDolls.empty()) {
        // The first free one, since the player may be placing dolls already.
        auto* doll = dynamic_cast<CharacterImage*>(FirstFree(characterImagePool));
        // With no doll free, the records still waiting are not restored, but the sorting below
        // must still run to end the restore.
        if (!doll) break;
        CharacterImageData& record = waitingDolls.front();
        record.characterData.FitToCatalogue();
        Restore(record, *doll);
        doll->SetCharacter(record.characterData);
        // The record is a reference into this queue, so it goes only after its last use.
        waitingDolls.pop_front();
        while (doll->IsLoading()) co_yield NextFrame{};
    }
    co_yield NextFrame{};
    SetObjectSiblingIndex();
}

void StudioSave::SetObjectSiblingIndex() {
    // The saved places only give the order: they have gaps where an object was not restored.
    std::ranges::stable_sort(spawnedStudioObjectList, {}, &Restored::siblingIndex);
    std::optional<int> place;
    // The list is emptied before the loop, so it is ready for the next load, and the listeners
    // left on these objects find nothing to erase.
    for (const Restored& noted : std::exchange(spawnedStudioObjectList, {})) {
        Transform& transform = noted.object->GetTransform();
        if (!place) {
            const auto isPool = [](const Transform* child) { return !child->Object().GetComponent<StudioObject>(); };
            // Children of the canvas that are not studio objects, such as the pools' containers,
            // keep the first places. With four of them, objects saved at 5, 9 and 7 get the places
            // 4, 6 and 5.
            place = static_cast<int>(std::ranges::count_if(transform.Parent()->Children(), isPool));
        }
        transform.SetSiblingIndex((*place)++);
    }
    // Cleared before the event and the save, as Save would otherwise only put itself off again.
    // However many saves were asked for meanwhile, one is made here, and none if a listener of the
    // event has already saved.
    isRestoring = false;
    OnLoadCompleteEvent.Raise();
    if (isSaveWaiting) Save();
}

}  // namespace GameStudio
