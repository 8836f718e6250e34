#include "scenes/studio/panels.h"
#include "scenes/studio/photo.h"
#include "studio/objects/character_image.h"
#include "studio/objects/spawners.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_frame.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;
using engine::Image;

constexpr int kStickers = 60, kOfOtherKinds = 20;

Image& AddEmptyImage(GameObject& object, std::string name) {
    Image& image = AddPicture(object, std::move(name), Centered({}), nullptr);
    image.SetPreserveAspect(false);
    image.SetEnabled(false);
    return image;
}

void Furnish(Sticker& sticker) {
    constexpr float kPhotoSize = 520;
    Image& image = AddEmptyImage(sticker.Object(), "picture");
    sticker.stickerImage = image;
    sticker.nativeSizeImage = AddSizeFitter(image, kPhotoSize);
    sticker.localPathImage = AddPhotoLoader(image);
}

void Furnish(SpeechBubble& bubble) {
    // A new bubble is placed at twice this, which should leave most of a doll in view.
    constexpr engine::Vector3 kScale(0.7F);
    constexpr float kFontSize = 40;
    GameObject& object = bubble.Object();
    bubble.bubbleImage = AddEmptyImage(object, "picture");
    bubble.bubbleImage->GetTransform().SetLocalScale(kScale);

    // The bubble grows for a long text, and its letters shrink only where it would outgrow the picture.
    engine::Text& text = AddLabel(object, "text", Centered({}), "", kFontSize);
    text.GetTransform().SetLocalScale(kScale);
    text.SetShrinkToFit(0);
    text.SetLineSpacing(0.85F);
    bubble.showText = text;
    // Under the text, so that it is turned back with it in a mirrored bubble.
    engine::Text& prompt = AddTranslated(text.Object(), "prompt", Fill(), "studio_bubble_prompt", kFontSize * 0.85F);
    prompt.tint.a = 0.55F;

    // A tap anywhere on the bubble starts the typing; presses and drags pass on to the bubble.
    GameObject& area = AddNode(object, "input");
    area.AddComponent<Image>(Color::Clear());
    auto& field = area.AddComponent<engine::InputField>();
    field.textComponent = text;
    field.placeholder = prompt;
    field.characterLimit = 100;
    field.onValueChanged.Add(bubble, [&bubble](const std::string&) { bubble.SetRectToText(); });
    bubble.inputField = field;
}

void Furnish(CharacterImage& doll) {
    // The picture has wide margins for wings and hats: the touch area leaves them out.
    doll.GetTransform().SetSize({320, 570});
    auto& image = AddNode(doll.Object(), "picture", Centered({})).AddComponent<engine::RawImage>();
    image.GetTransform().SetLocalScale(engine::Vector3(1.15F));
    image.raycastTarget = false;
    image.SetEnabled(false);
    doll.characterImage = image;
}

void Furnish(StudioFrame& frame) {
    Image& photo = AddEmptyImage(frame.Object(), "photo");
    frame.localPathImage = AddPhotoLoader(photo);
    frame.nativeSizeImage = AddSizeFitter(photo);
    frame.frameImage = AddEmptyImage(frame.Object(), "picture");
}

template <class Kind, class Spawner>
Spawner& AddPool(GameObject& canvas, const std::string& name, int count) {
    GameObject& container = AddNode(canvas, name + "_pool");
    auto& pool = container.AddComponent<StudioObjectPool>();
    for (int i = 0; i < count; ++i) {
        GameObject& object = AddNode(container, name, Centered({300, 300}));
        object.SetActive(false);
        object.AddComponent<Image>(Color::Clear());
        auto& kind = object.AddComponent<Kind>();
        kind.raycastedRectTransform = object.GetTransform();
        Furnish(kind);
        pool.pool.emplace_back(kind);
    }
    auto& spawner = container.AddComponent<Spawner>();
    spawner.studioObjectPool = pool;
    return spawner;
}

}  // namespace

void AddObjectPools(GameObject& canvas, StudioManager& manager) {
    manager.stickerSpawner = AddPool<Sticker, StickerSpawner>(canvas, "canvas.sticker", kStickers);
    manager.speechBubbleSpawner = AddPool<SpeechBubble, SpeechBubbleSpawner>(canvas, "canvas.bubble", kOfOtherKinds);
    manager.characterImageSpawner =
        AddPool<CharacterImage, CharacterImageSpawner>(canvas, "canvas.doll", kOfOtherKinds);
    manager.frameSpawner = AddPool<StudioFrame, FrameSpawner>(canvas, "canvas.frame", kOfOtherKinds);
}

}  // namespace scenes::studio
