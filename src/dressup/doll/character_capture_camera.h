#pragma once

#include <functional>
#include <vector>

#include "dressup/doll/character.h"
#include "engine/render/camera.h"

// Makes pictures of outfits on a doll of its own, off the screen: one picture a frame. Captures may overlap.
class CharacterCaptureCamera : public engine::Component {
public:
    using TextureCallback = std::function<void(engine::TexturePtr)>;
    using TexturesCallback = std::function<void(const std::vector<engine::TexturePtr>&)>;

    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<Character> character;

    // The pictures of the last capture of several outfits, in their order.
    const std::vector<engine::TexturePtr>& CharacterTextureList() const { return characterTextureList; }
    bool IsRunning() const { return runningCaptures > 0; }

    // Captures every saved slot into the list. With no slots it calls back at once.
    void InitCaptureAll(engine::Action callBack, int textureSizeX, int textureSizeY);
    void CaptureInstanceCharacter(std::vector<CharacterData> _datas, TexturesCallback callBack, int textureSizeX,
                                  int textureSizeY);
    // Captures one outfit for the caller.
    void LoadCapture(const CharacterData& _codyData, TextureCallback callBack, int textureSizeX, int textureSizeY);
    // Both replace an entry of the list. Where there is no such entry, the first logs an error and the second appends.
    void UpdateCapture(const CharacterData& _codyData, int _selectIdx, engine::Action callBack, int textureSizeX,
                       int textureSizeY);
    void AddCapture(const CharacterData& _codyData, int _selectIdx, engine::Action callBack, int textureSizeX,
                    int textureSizeY);

    // Start these on this component, with its object active.
    engine::Routine CaptureAllRoutine(std::vector<CharacterData> codyData, engine::Action callback, int textureSizeX,
                                      int textureSizeY);
    engine::Routine CaptureInstanceRoutine(std::vector<CharacterData> codyData, TexturesCallback callback,
                                           int textureSizeX, int textureSizeY);
    engine::Routine CaptureRoutine(CharacterData codyData, int textureSizeX, int textureSizeY,
                                   TextureCallback callback);

    static engine::TexturePtr LoadTexture(const engine::RenderTexture& rTex, int textureSizeX, int textureSizeY);

protected:
    void OnDisable() override { runningCaptures = 0; }

private:
    // Leaves the capture running; its caller ends it.
    engine::Routine CharacterCaptureRoutine(CharacterData codyData, int textureSizeX, int textureSizeY,
                                            TextureCallback callback);
    void CaptureIntoList(const CharacterData& outfit, int index, bool mayAppend, engine::Action callBack, int width,
                         int height);
    void Launch(engine::Routine routine);
    void BeginCapture();
    void EndCapture();
    void ShowRig(bool shown) const;
    engine::TexturePtr Shoot(const CharacterData& outfit, int width, int height) const;

    std::vector<engine::TexturePtr> characterTextureList;
    int runningCaptures = 0;
};
