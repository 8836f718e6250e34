/*
 * Gives the studio's components one meeting point: code fetches Instance and asks it for the
 * spawner, layer or tool it needs. The accessors dereference their references without a check, so
 * each must be set before its first use. The remaining methods start the scene, or serve its
 * buttons and the answers of its popups.
 */
#pragma once

#include "app/popups/callback_result.h"
#include "engine/scene/component.h"

// Only declared here, so code that uses what an accessor returns must include that component's own
// header.
class CharacterAdder;
class CharacterCaptureCamera;
class ResourceUpdate;
class StudioCharacterButtonContainer;

namespace GameStudio {
class CharacterImageSpawner;
class FrameSpawner;
class Pattern;
class SpeechBubbleSpawner;
class StickerSpawner;
class StudioBackground;
class StudioObjectScaler;
class StudioObjectUIMouse;
class StudioSave;
class TopDeco;
}  // namespace GameStudio

// Starts the studio, and is how its components reach each other.
class StudioManager : public engine::Component {
public:
    // AddCharacter refuses once this many are saved.
    static constexpr int kMaxDolls = 20;

    // Set in Awake, so other components can count on it from their Start on.
    static engine::Ref<StudioManager> Instance();

    engine::Ref<StudioCharacterButtonContainer> studioCharacterButtonContainer;
    // The leading colons are needed because the accessor below has the same name as the type.
    engine::Ref<::CharacterCaptureCamera> characterCaptureCamera;
    engine::Ref<GameStudio::StudioSave> studioSave;
    engine::Ref<CharacterAdder> characterAdder;
    engine::Ref<GameStudio::StudioObjectScaler> studioObjectScaler;
    engine::Ref<GameStudio::StudioObjectUIMouse> studioObjectUIMouse;
    engine::Ref<GameStudio::SpeechBubbleSpawner> speechBubbleSpawner;
    engine::Ref<GameStudio::FrameSpawner> frameSpawner;
    engine::Ref<GameStudio::StickerSpawner> stickerSpawner;
    engine::Ref<GameStudio::CharacterImageSpawner> characterImageSpawner;
    engine::Ref<GameStudio::StudioBackground> studioBackground;
    engine::Ref<GameStudio::Pattern> pattern;
    engine::Ref<GameStudio::TopDeco> topDeco;
    engine::Ref<ResourceUpdate> resourceUpdate;

    ::CharacterCaptureCamera& CharacterCaptureCamera() const { return *characterCaptureCamera; }
    GameStudio::StudioSave& StudioSave() const { return *studioSave; }
    GameStudio::StudioObjectScaler& StudioObjectScaler() const { return *studioObjectScaler; }
    GameStudio::StudioObjectUIMouse& StudioObjectUIMouse() const { return *studioObjectUIMouse; }
    GameStudio::SpeechBubbleSpawner& SpeechBubbleSpawner() const { return *speechBubbleSpawner; }
    GameStudio::FrameSpawner& FrameSpawner() const { return *frameSpawner; }
    GameStudio::StickerSpawner& StickerSpawner() const { return *stickerSpawner; }
    GameStudio::CharacterImageSpawner& CharacterImageSpawner() const { return *characterImageSpawner; }
    GameStudio::StudioBackground& StudioBackground() const { return *studioBackground; }
    GameStudio::Pattern& Pattern() const { return *pattern; }
    GameStudio::TopDeco& TopDeco() const { return *topDeco; }

    void AddCharacter();
    // Saves the canvas and leaves for the customisation screen.
    void OpenCustom();
    // Call it after a slot is erased, with its button already hidden, or the buttons would stand
    // for the wrong dolls.
    void RemoveSlotIndexReset();

    void OnClickResetStudio();
    // Framed photos stay.
    void ResetStudio(CallbackResult result);
    // Static, so it needs no manager when the answer comes.
    static void EndGameCallback(CallbackResult result);

    void CaptureEndCallback();
    // Must follow the background's Init, which Awake calls.
    void StudioSaveInit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
