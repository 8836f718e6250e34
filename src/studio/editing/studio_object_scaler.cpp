/*
 * Lays a frame with a corner handle over the selected studio object, and turns and scales the
 * object as the handle is dragged. The selection and its events are shared statics, which the
 * typed getters and other code read without a scaler at hand. A drag changes the target first, and
 * Follow then fits the frame and the handle to the outcome, so they show the snapped angle and the
 * limited scale and not the raw pointer. Deselecting saves the studio, clears the selection and
 * hides the frame.
 */
#include "studio/editing/studio_object_scaler.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "studio/hub/studio_manager.h"
#include "studio/objects/character_image.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_frame.h"
#include "studio/save/studio_save.h"

namespace GameStudio {
using namespace engine;

namespace {

// One instance serves the whole program through Static. The object is null while nothing is
// selected.
struct Selection {
    Ref<StudioObject> targetGraffitiObject;
    Event<StudioObject&> connected;
    Event<> disconnected;
};

// Gives null both without a selection and when the selected object is of another kind.
template <class Kind>
Kind* Selected() {
    return dynamic_cast<Kind*>(Static<Selection>().targetGraffitiObject.Get());
}

}  // namespace

Ref<StudioObject> StudioObjectScaler::TargetGraffitiObject() {
    return Static<Selection>().targetGraffitiObject;
}

Event<StudioObject&>& StudioObjectScaler::ConnectTargetEvent() {
    return Static<Selection>().connected;
}

Event<>& StudioObjectScaler::DisconnectTargetEvent() {
    return Static<Selection>().disconnected;
}

CharacterImage* StudioObjectScaler::GetDetectCharacterImage() {
    return Selected<CharacterImage>();
}

Sticker* StudioObjectScaler::GetDetectSticker() {
    return Selected<Sticker>();
}

StudioFrame* StudioObjectScaler::GetDetectStudioFrame() {
    return Selected<StudioFrame>();
}

SpeechBubble* StudioObjectScaler::GetDetectSpeechBubble() {
    return Selected<SpeechBubble>();
}

void StudioObjectScaler::Init() {
    constexpr Vector2 kReference{1242, 2208};
    // Reference units per screen pixel: a screen 621 wide gives 1242 / 621 = 2.
    widthSept = kReference.x / Screen::Size().x;
    heightSept = kReference.y / Screen::Size().y;
    handle->DragEvent.Add(this, &StudioObjectScaler::SetHandle);
    handle->DragEndEvent.Add(this, &StudioObjectScaler::Scaled);
    Object().SetActive(false);
}

void StudioObjectScaler::SetTarget(StudioObject& object, Transform& rectTransform) {
    Static<Selection>().targetGraffitiObject = object;
    targetRectTransform = rectTransform;
    // The frame is fitted before the event, so listeners find it in place.
    Follow();
    GetTransform().SetAsLastSibling();
    ConnectTargetEvent().Raise(object);
    // Selecting the same object again must not subscribe twice, or one disabling would run
    // DisableTarget twice.
    object.DisableEvent.Remove(this);
    object.DisableEvent.Add(this, &StudioObjectScaler::DisableTarget);
}

void StudioObjectScaler::DisableTarget() {
    studioSave->Save();
    // Both references are cleared before the event is raised, so a listener that asks for the
    // selection finds none.
    targetRectTransform = nullptr;
    Static<Selection>().targetGraffitiObject = nullptr;
    DisconnectTargetEvent().Raise();
    Object().SetActive(false);
}

// The size too, which changes when a bubble is typed in or a photo arrives.
void StudioObjectScaler::Follow() {
    if (!targetRectTransform) return;
    scalerRect->SetPosition(targetRectTransform->Position());
    CarculatingRect();
    SetHandlePositionForce();
}

void StudioObjectScaler::SetHandle(Vector2 position) {
    if (!targetRectTransform) return;
    Transform& target = *targetRectTransform;
    const Vector2 toHandle = Normalized(position - Vector2(target.Position()));
    // A handle exactly on the middle gives no direction, and a target without width would make
    // GetAfterDistance divide by a useless length. The handle then just returns to the corner.
    if (toHandle == Vector2() || Corner().x <= 0) return Follow();

    // GetAfterDistance measures from the handle, so it has to stand at the pointer before the
    // scale is worked out.
    handle->GetTransform().SetPosition({position, 0});
    // First the right side points at the pointer. The handle belongs to the lower right corner,
    // though, so the target is then turned further by the angle of its diagonal: for 200 by 100,
    // up has the weight 0.5, which adds about 26.6 degrees and brings the corner onto the line to
    // the pointer.
    SetRight(toHandle.x, toHandle.y);
    const Vector3 right = target.Up() * (target.Size().y / target.Size().x) + target.Right();
    SetRight(right.x, right.y);
    RotateFix();
    GetAfterDistance();
    // Snapping and limiting may have moved the corner away from the pointer, so the handle is set
    // onto the real corner.
    Follow();
}

void StudioObjectScaler::Scaled() {
    // A bubble's rectangle is refitted to its text once, when the drag ends, and not during it.
    if (SpeechBubble* bubble = GetDetectSpeechBubble()) bubble->SetRectToText();
}

void StudioObjectScaler::RotateFix() {
    constexpr float kQuarter = 90, kSnapPast = 5;
    const float angle = targetRectTransform->EulerAngles().z;
    // Snaps back from just past a quarter turn, not forward to one: 93 becomes 90, while 88 and 95
    // stay. It relies on angles of 0 or more, since fmod of a negative one is not positive and
    // would pass every time.
    if (std::fmod(angle, kQuarter) < kSnapPast)
        targetRectTransform->SetEulerAngles({0, 0, std::floor(angle / kQuarter) * kQuarter});
}

void StudioObjectScaler::GetAfterDistance() {
    Transform& target = *targetRectTransform;
    const float toHandle = Length(Vector2(handle->GetTransform().Position() - target.Position()));
    const float toCorner = Length(Corner());
    // The scale grows with the distance: 300 to the handle against 150 to the corner doubles it.
    // SetHandle has already ruled out a corner at distance zero.
    const Vector3 scale = target.LocalScale() * (toHandle / toCorner);
    Log::Info(Format("handleLeft.magnitude : {}", toHandle));
    Log::Info(Format("bottomL.magnitude : {}", toCorner));
    Log::Info(Format("_target.transform.localScale.y : {}", scale.y));
    // Dividing by y and multiplying by the limited y keeps the proportions and a negative,
    // mirrored x: (-2, 2) with a maximum of 1.5 becomes (-1.5, 1.5). The test keeps out zero,
    // infinity and NaN, which would spoil the division.
    if (std::isnormal(scale.y)) target.SetLocalScale(scale / scale.y * std::clamp(scale.y, minScale, maxScale));
}

void StudioObjectScaler::CarculatingRect() {
    // The y scale serves both sides, as x may be negative; this needs the two to be equal in
    // magnitude.
    scalerRect->SetSize(targetRectTransform->Size() * targetRectTransform->LocalScale().y);
    scalerRect->SetRotation(targetRectTransform->Rotation());
}

void StudioObjectScaler::SetHandlePositionForce() {
    // Corner ignores the rotation, so it is turned with the target before it is added to the
    // middle.
    handle->GetTransform().SetPosition(targetRectTransform->Position() +
                                       targetRectTransform->LocalRotation() * Vector3(Corner(), 0));
}

Vector2 StudioObjectScaler::Corner() const {
    // The lower right corner as seen from the middle: a size of 200 by 100 at scale 2 gives (200,
    // -100). The absolute value keeps it on the right when the target is mirrored.
    return targetRectTransform->Size() * Vector2(0.5F, -0.5F) * std::abs(targetRectTransform->LocalScale().x);
}

// The pools' containers are the canvas's first children, and stay so.
void StudioObjectScaler::MoveAmongObjects(int step) {
    if (!targetRectTransform) return;
    const Transform& canvas = *targetRectTransform->Parent();
    const int place = targetRectTransform->SiblingIndex() + step;
    // A step past either end does nothing. The neighbour has to be a studio object too, so the
    // target can't trade places with a container.
    if (place >= 0 && place < canvas.ChildCount() && canvas.GetChild(place).Object().GetComponent<StudioObject>())
        targetRectTransform->SetSiblingIndex(place);
}

void StudioObjectScaler::Flip() {
    if (const auto target = TargetGraffitiObject()) target->Flip();
}

// The object's DisableEvent deselects it.
void StudioObjectScaler::SetDisable() {
    if (const auto target = TargetGraffitiObject()) target->SetDisable();
}

void ScalerDisableTargetImage::Disable() {
    Log::Info("Studio Target Disable");
    // This merely deselects, and the object stays as it is, unlike StudioObjectScaler::SetDisable,
    // which disables the object itself.
    StudioManager::Instance()->StudioObjectScaler().DisableTarget();
}

void ScalerRayCastRect::OnPointerEnter(const PointerEvent& /*event*/) {
    // The flag stays set until OnPointerExit clears it, so the two handlers have to remain a pair.
    StudioManager::Instance()->StudioObjectScaler().SetIsCasting(true);
}

void ScalerRayCastRect::OnPointerExit(const PointerEvent& /*event*/) {
    StudioManager::Instance()->StudioObjectScaler().SetIsCasting(false);
}

}  // namespace GameStudio
