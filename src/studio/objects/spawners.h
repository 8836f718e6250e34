#pragma once

#include "studio/objects/studio_object_pool.h"

namespace GameStudio {

class Sticker;

// Puts a new object of one kind on the canvas, a little aside from the last new object of any kind.
class StudioObjectSpawner : public engine::Component {
public:
    engine::Ref<GameStudio::StudioObjectPool> studioObjectPool;
    // The pool had no free object.
    engine::Event<> OnFailSpawnEvent;

    GameStudio::StudioObjectPool& StudioObjectPool() const { return *studioObjectPool; }

    virtual void FailSpawn() { OnFailSpawnEvent.Raise(); }
    virtual void Spawn(int index) = 0;

protected:
    // A free object, now placed and staggered; none after a failed spawn.
    StudioObject* Take();
};

class StickerSpawner : public StudioObjectSpawner {
public:
    void Spawn(int index) override;
    static void LoadInGameImage(Sticker& sticker, int index);
    void LoadExturnImage() {}
};

class SpeechBubbleSpawner : public StudioObjectSpawner {
public:
    void Spawn(int index) override;
};

class CharacterImageSpawner : public StudioObjectSpawner {
public:
    // Of a saved doll slot; any other number does nothing.
    void Spawn(int index) override;
};

class FrameSpawner : public StudioObjectSpawner {
public:
    void Init();
    // The frame selects itself when its photo has loaded.
    void Spawn(int index) override;

protected:
    void Awake() override { Init(); }
};

}  // namespace GameStudio
