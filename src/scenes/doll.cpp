/*
 * Assembles the layered doll from the "Parts" atlas and a data file, and the rig that renders a
 * second doll to a texture. AddDoll puts the atlas on the parent, and the body and the Character
 * on a child. AddCaptureCamera builds on it, and leaves its camera and its doll inactive.
 */
#include "scenes/doll.h"

#include "app/data/data_file.h"
#include "dressup/doll/character_sprite_atlas.h"
#include "engine/assets/resources.h"

namespace scenes {
using namespace engine;

namespace {

CharacterSkin& AddBody(GameObject& doll, const SpriteAtlas& atlas) {
    auto& skin = doll.AddComponent<CharacterSkin>();
    skin.partKey = PartKeys::kSkin;
    const Json layers = LoadDataFileRows("Setting/DollBody", "layers");
    for (const Json& layer : layers.Items()) {
        SpriteRenderer& renderer =
            skin.SpawnSpriteRenderer(layer["name"].AsString(), doll.GetTransform(), doll.GetTransform().Position());
        renderer.SetSprite(atlas.GetSprite(layer["sprite"].AsString()));
        renderer.sortingOrder = layer["sortOrder"].AsInt();
        // Each row spawns a renderer, but only the rows flagged as skin are also listed in
        // `skins`.
        if (layer["skin"].AsBool()) skin.skins.emplace_back(renderer);
    }
    return skin;
}

}  // namespace

Character& AddDoll(GameObject& parent) {
    auto& atlas = parent.AddComponent<CharacterSpriteAtlas>();
    atlas.spriteAtlas = Resources::LoadAtlas("Parts");

    GameObject& object = parent.AddChild("doll");
    auto& doll = object.AddComponent<Character>();
    CharacterSkin& skin = AddBody(object, *atlas.spriteAtlas);
    // Every sprite's pivot is the centre of the canvas, so the three groups share one anchor.
    doll.characterPartPos.fill(object.GetTransform());
    doll.SpawnCharacterPart();
    // Done after the parts are spawned, so that the skin ends up as the first entry, ahead of
    // them.
    doll.characterParts.insert(doll.characterParts.begin(), skin);
    return doll;
}

CharacterCaptureCamera& AddCaptureCamera() {
    GameObject& rig = GameObject::Create("CharacterCaptureCamera");
    rig.SetLayer(kOffscreenLayer);

    auto& camera = rig.AddChild("camera").AddComponent<Camera>();
    // The orthographic size is half the height of the view. Half the canvas height therefore maps
    // one unit to one pixel of the texture, which is as large as the canvas.
    camera.orthographicSize = Character::kCanvasHeight / 2.0F;
    camera.cullingMask = LayerMask(kOffscreenLayer);
    camera.targetTexture = std::make_shared<RenderTexture>(Character::kCanvasWidth, Character::kCanvasHeight);
    camera.Object().SetActive(false);

    auto& capture = rig.AddComponent<CharacterCaptureCamera>();
    capture.renderCamera = camera;
    capture.character = AddDoll(rig);
    capture.character->Object().SetActive(false);
    return capture;
}

}  // namespace scenes
