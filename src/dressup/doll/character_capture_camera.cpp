/*
 * Dresses a doll in an outfit, renders it with a camera of its own and reads the result back as a
 * texture. The public calls start coroutines through Launch, and the pictures go into
 * characterTextureList, to a callback, or both. Overlapping captures share the one doll and
 * camera, so Shoot does its work without yielding. They also share runningCaptures, which keeps
 * the rig shown until the last of them ends, so a BeginCapture must be paired with one EndCapture.
 */
#include "dressup/doll/character_capture_camera.h"

#include "dressup/doll/character_slot_data.h"
#include "engine/base/log.h"

using namespace engine;

void CharacterCaptureCamera::InitCaptureAll(Action callBack, int textureSizeX, int textureSizeY) {
    characterTextureList.clear();
    // The routine takes the slots by value, so slots edited or added while it runs do not change
    // what it draws.
    Launch(CaptureAllRoutine(CharacterSlotData::CharacterDatas(), std::move(callBack), textureSizeX, textureSizeY));
}

void CharacterCaptureCamera::CaptureInstanceCharacter(std::vector<CharacterData> _datas, TexturesCallback callBack,
                                                      int textureSizeX, int textureSizeY) {
    Launch(CaptureInstanceRoutine(std::move(_datas), std::move(callBack), textureSizeX, textureSizeY));
}

void CharacterCaptureCamera::LoadCapture(const CharacterData& _codyData, TextureCallback callBack, int textureSizeX,
                                         int textureSizeY) {
    Launch(CaptureRoutine(_codyData, textureSizeX, textureSizeY, std::move(callBack)));
}

void CharacterCaptureCamera::UpdateCapture(const CharacterData& _codyData, int _selectIdx, Action callBack,
                                           int textureSizeX, int textureSizeY) {
    CaptureIntoList(_codyData, _selectIdx, false, std::move(callBack), textureSizeX, textureSizeY);
}

void CharacterCaptureCamera::AddCapture(const CharacterData& _codyData, int _selectIdx, Action callBack,
                                        int textureSizeX, int textureSizeY) {
    CaptureIntoList(_codyData, _selectIdx, true, std::move(callBack), textureSizeX, textureSizeY);
}

void CharacterCaptureCamera::CaptureIntoList(const CharacterData& outfit, int index, bool mayAppend, Action callBack,
                                             int width, int height) {
    // The lambda runs in a later frame, after this call has returned, so it holds copies of index,
    // mayAppend and callBack.
    Launch(CharacterCaptureRoutine(outfit, width, height, [=, this](TexturePtr texture) {
        // A bad index or a failing callback is caught here, so that the capture is still ended
        // below.
        RunLogged([&] {
            // With three entries, index 1 replaces the second. For -1, 3 or 7 AddCapture appends,
            // and the picture lands at position 3 whichever was asked for. UpdateCapture passes
            // those values to at(), which throws; -1 becomes a huge unsigned number there.
            const bool appends = mayAppend && (index < 0 || index >= std::ssize(characterTextureList));
            (appends ? characterTextureList.emplace_back() : characterTextureList.at(index)) = std::move(texture);
            if (callBack) callBack();
        });
        EndCapture();
        // The count is already lowered here, so the object, which the coroutines run on, goes
        // inactive only when no other capture is left.
        if (!IsRunning()) Object().SetActive(false);
    }));
}

Routine CharacterCaptureCamera::CaptureAllRoutine(std::vector<CharacterData> codyData, Action callback,
                                                  int textureSizeX, int textureSizeY) {
    BeginCapture();
    std::vector<TexturePtr> textures;
    for (const CharacterData& outfit : codyData) {
        co_yield NextFrame{};
        textures.push_back(Shoot(outfit, textureSizeX, textureSizeY));
    }
    // The pictures gather in a local list and replace the shared one in one step, so readers do
    // not find a part of this set.
    characterTextureList = std::move(textures);
    if (callback) RunLogged(callback);
    // Comes after the callback, so IsRunning is still true inside it.
    EndCapture();
}

Routine CharacterCaptureCamera::CaptureInstanceRoutine(std::vector<CharacterData> codyData, TexturesCallback callback,
                                                       int textureSizeX, int textureSizeY) {
    characterTextureList.clear();
    // The references stay valid because this routine's frame, which holds the callback, waits for
    // the nested routine. The callback gets the member list itself and must copy it to keep the
    // pictures.
    const auto handOver = [&] {
        if (callback) callback(characterTextureList);
    };
    Routine all = CaptureAllRoutine(std::move(codyData), handOver, textureSizeX, textureSizeY);
    co_yield std::move(all);
}

Routine CharacterCaptureCamera::CaptureRoutine(CharacterData codyData, int textureSizeX, int textureSizeY,
                                               TextureCallback callback) {
    Routine one = CharacterCaptureRoutine(std::move(codyData), textureSizeX, textureSizeY, std::move(callback));
    co_yield std::move(one);
    // CharacterCaptureRoutine begins a capture without ending it, so the count is lowered here.
    // CaptureIntoList does the same in its callback.
    EndCapture();
}

Routine CharacterCaptureCamera::CharacterCaptureRoutine(CharacterData codyData, int textureSizeX, int textureSizeY,
                                                        TextureCallback callback) {
    BeginCapture();
    co_yield NextFrame{};
    // Without a callback no picture is taken. An error in the shot or the callback is logged and
    // does not reach the routine that waits for this one.
    if (callback) RunLogged([&] { callback(Shoot(codyData, textureSizeX, textureSizeY)); });
}

// Dressing, rendering and reading back are one step, so that no other capture can come between them.
TexturePtr CharacterCaptureCamera::Shoot(const CharacterData& outfit, int width, int height) const {
    character->SetCharacter(outfit);
    renderCamera->Render();
    return LoadTexture(*renderCamera->targetTexture, width, height);
}

TexturePtr CharacterCaptureCamera::LoadTexture(const RenderTexture& rTex, int textureSizeX, int textureSizeY) {
    return rTex.ToTexture(textureSizeX, textureSizeY);
}

void CharacterCaptureCamera::Launch(Routine routine) {
    // Must come first, because the coroutine needs an active object to run on.
    Object().SetActive(true);
    StartCoroutine(std::move(routine));
}

void CharacterCaptureCamera::BeginCapture() {
    ++runningCaptures;
    ShowRig(true);
}

void CharacterCaptureCamera::EndCapture() {
    // OnDisable resets the count to 0, possibly while a capture is still finishing. Stopping at 0
    // keeps that late end from leaving -1, after which the next BeginCapture would only reach 0
    // and IsRunning would be false during a capture.
    runningCaptures = std::max(runningCaptures - 1, 0);
    ShowRig(IsRunning());
}

void CharacterCaptureCamera::ShowRig(bool shown) const {
    renderCamera->Object().SetActive(shown);
    character->Object().SetActive(shown);
}
