/*
 * Keeps one rectangle as the truth about the captured band, and derives the masks, the frame and
 * the handles from it. Presets, handle drags and slides change the rectangle first and then redraw
 * from it. A handle drag goes the other way round for a moment: the band is read from the handles,
 * limited, and the handles are put back on its edges. Events tell listeners which kind of change
 * took place.
 */
#include "studio/capture/studio_capture_box.h"

#include "engine/base/time.h"
#include "engine/platform/application.h"

namespace GameStudio {
using namespace engine;

namespace {

// On a whole pixel.
Vector2 ScreenMiddle() {
    return Screen::Resolution() / 2;
}

void SetY(Transform& transform, float y) {
    transform.SetPosition({transform.Position().x, y, 0});
}

}  // namespace

void StudioCaptureBoxHandle::OnDrag(const PointerEvent& event) {
    StudioObjectScalerHandle::OnDrag(event);
    // The base class handles the drag first; of the position it leaves, just the local y is kept.
    GetTransform().SetLocalPosition({0, GetTransform().LocalPosition().y, 0});
}

void StudioCaptureBox::Start() {
    upHandle->DragEvent.Add(this, &StudioCaptureBox::FollowUpHandle);
    downHandle->DragEvent.Add(this, &StudioCaptureBox::FollowDownHandle);
    // This sets the rectangle and tells the listeners, but draws nothing; CheckScale then places
    // the masks and handles.
    SetSquareRect();
    CheckScale();
}

void StudioCaptureBox::SetBand(float middle, float height) {
    boxRect = {ScreenMiddle().x, middle, Screen::Size().x, height};
}

void StudioCaptureBox::SetSquareRect() {
    SetBand(ScreenMiddle().y, Screen::Size().x);
    OnSquareSizeEvent.Raise();
}

void StudioCaptureBox::ResizeSquareRect() {
    // Just below the banner on the reference screen.
    constexpr float kMiddle = 1392;
    SetBand(kMiddle, Screen::Size().x);
    CheckScale();
    OnSquareSizeEvent.Raise();
}

void StudioCaptureBox::ResizeFullRect() {
    // The full height, centred, is already at the limits that CheckScale enforces, so the result
    // is shown without it.
    SetBand(ScreenMiddle().y, Screen::Size().y);
    UpdateImage();
    SetHandleToRect();
    OnFullSizeEvent.Raise();
}

void StudioCaptureBox::MoveUp(float addValue) {
    boxRect.y += Time::DeltaTime() * addValue;
    CheckScale();
}

void StudioCaptureBox::FollowHandles() {
    UpdateHandle();
    CheckScale();
}

void StudioCaptureBox::UpdateHandle() {
    const float up = upHandle->GetTransform().Position().y, down = downHandle->GetTransform().Position().y;
    // This also holds when the handles have crossed: with up at 500 and down at 900 the middle is
    // 900 - 400 / 2 = 700 and the height 400. SetHandleToRect then puts each on its proper edge.
    SetBand(down + (up - down) / 2, std::abs(up - down));
    UpdateImage();
    OnRectSizeChangedEvent.Raise();
}

void StudioCaptureBox::CheckScale() {
    const float screen = Screen::Size().y;
    // The height comes first, since the range of the middle depends on it. On a screen 2208 high,
    // a height of 1242 lets the middle run from 621 to 1587. If minHeight exceeds the screen, the
    // screen wins.
    boxRect.height = std::min(std::max(boxRect.height, minHeight), screen);
    boxRect.y = std::min(std::max(boxRect.y, boxRect.height / 2), screen - boxRect.height / 2);
    UpdateImage();
    SetHandleToRect();
}

void StudioCaptureBox::UpdateImage() {
    captureSizeRect->SetSize(boxRect.Size());
    captureSizeRect->SetPosition({boxRect.x, boxRect.y, 0});
    centerSqaure->SetPosition({boxRect.x, boxRect.y, 0});
    // A mask stands half its own height beyond the edge, so that it meets the band without
    // covering it.
    SetY(*topBoxRect, Top() + topBoxRect->Size().y / 2);
    SetY(*bottomBoxRect, Bottom() - bottomBoxRect->Size().y / 2);
}

void StudioCaptureBox::SetHandleToRect() {
    SetY(upHandle->GetTransform(), Top());
    SetY(downHandle->GetTransform(), Bottom());
}

void StudioCaptureBoxSlide::OnDrag(const PointerEvent& event) {
    constexpr float kSpeedPerPixel = 30;
    if (!studioCaptureBox->Object().ActiveInHierarchy()) return;
    // MoveUp multiplies by the frame time: a drag of 10 pixels within a frame of 1/30 s moves the
    // box 10 * 30 / 30 = 10 pixels, and within 1/60 s it moves 5.
    studioCaptureBox->MoveUp((event.position.y - mousePos.y) * kSpeedPerPixel);
    mousePos = {event.position, 0};
}

}  // namespace GameStudio
