/*
 * Takes free objects from a pool, places them on the canvas and gives them their content. Each
 * kind calls Take first and stops if it yields nothing. Stickers, bubbles and dolls are selected
 * at once.
 */
#include "studio/objects/spawners.h"

#include "dressup/doll/character_slot_data.h"
#include "engine/base/statics.h"
#include "studio/objects/character_image.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_frame.h"

namespace GameStudio {
using namespace engine;

namespace {

// One counter serves every kind, so a sticker placed after a frame is still set aside from it.
struct Stagger {
    int addPosStack = 0;
};

constexpr int kStaggerSteps = 11;
constexpr Vector3 kStaggerStep{10, -10, 0};
constexpr float kDollScale = 1.5F;

}  // namespace

StudioObject* StudioObjectSpawner::Take() {
    StudioObject* object = studioObjectPool->GetPool();
    if (!object) {
        FailSpawn();
        return nullptr;
    }
    object->SetActive();
    int& step = Static<Stagger>().addPosStack;
    // At step 3 the object moves by (30, -30) from where it stands. After step 10, at (100, -100),
    // the counter returns to 0.
    object->GetTransform().SetPosition(object->GetTransform().Position() + kStaggerStep * static_cast<float>(step));
    step = (step + 1) % kStaggerSteps;
    return object;
}

void StickerSpawner::Spawn(int index) {
    auto* sticker = dynamic_cast<Sticker*>(Take());
    if (!sticker) return;
    LoadInGameImage(*sticker, index);
    sticker->OnSelect();
}

void StickerSpawner::LoadInGameImage(Sticker& sticker, int index) {
    sticker.SetIndex(index);
}

void SpeechBubbleSpawner::Spawn(int index) {
    auto* bubble = dynamic_cast<SpeechBubble*>(Take());
    if (!bubble) return;
    // The sprite is needed before InitInputField, whose fitting to the text ends early without
    // one.
    bubble->SetIndex(index);
    bubble->InitInputField();
    bubble->GetTransform().SetLocalScale(Vector3(SpeechBubble::kPlacedScale));
    bubble->OnSelect();
}

void CharacterImageSpawner::Spawn(int index) {
    const auto& slots = CharacterSlotData::CharacterDatas();
    // Tested before Take, so a wrong number uses up neither a pooled object nor a step.
    if (index < 0 || index >= std::ssize(slots)) return;
    auto* doll = dynamic_cast<CharacterImage*>(Take());
    if (!doll) return;
    doll->SetCharacter(slots[index]);
    doll->GetTransform().SetLocalScale(Vector3(kDollScale));
    doll->OnSelect();
}

void FrameSpawner::Init() {
    // The cast is to a reference, so a pooled object of another type throws std::bad_cast.
    for (const auto& object : studioObjectPool->Pool()) dynamic_cast<StudioFrame&>(*object).Init();
}

void FrameSpawner::Spawn(int index) {
    if (auto* frame = dynamic_cast<StudioFrame*>(Take())) frame->SetIndex(index);
}

}  // namespace GameStudio
