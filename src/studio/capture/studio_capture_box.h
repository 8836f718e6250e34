#pragma once

#include "studio/editing/studio_object_scaler_handle.h"

namespace GameStudio {

// It moves only up and down.
class StudioCaptureBoxHandle : public StudioObjectScalerHandle {
public:
    void OnDrag(const engine::PointerEvent& event) override;
};

// The band of the screen that becomes the picture. It is always as wide as the screen, and works in screen pixels.
class StudioCaptureBox : public engine::Component {
public:
    engine::Ref<engine::Transform> topBoxRect, bottomBoxRect;  // the masks
    engine::Ref<StudioCaptureBoxHandle> upHandle, downHandle;
    engine::Ref<engine::Transform> captureSizeRect, centerSqaure;
    float minHeight = 0;
    // The handles reshaped it; a preset was applied.
    engine::Event<> OnRectSizeChangedEvent, OnSquareSizeEvent, OnFullSizeEvent;

    // Its x and y are the middle of the box, not a corner.
    engine::Rect BoxRect() const { return boxRect; }
    engine::Rect GetCaptureRect() const { return {0, Bottom(), boxRect.width, boxRect.height}; }

    // In the middle of the screen.
    void SetSquareRect();
    void ResizeSquareRect();
    void ResizeFullRect();
    // In pixels a second, for one frame.
    void MoveUp(float addValue);
    void MoveDown(float addValue) { MoveUp(-addValue); }

    void FollowUpHandle(engine::Vector2 /*upPos*/) { FollowHandles(); }
    void FollowDownHandle(engine::Vector2 /*downPos*/) { FollowHandles(); }
    void UpdateHandle();
    // Brings the height within its limits and the box onto the screen, and shows the result.
    void CheckScale();
    void UpdateImage();
    void SetHandleToRect();

protected:
    void Start() override;

private:
    float Top() const { return boxRect.y + boxRect.height / 2; }
    float Bottom() const { return boxRect.y - boxRect.height / 2; }
    void SetBand(float middle, float height);
    void FollowHandles();

    engine::Rect boxRect;
};

// Dragging it slides the box.
class StudioCaptureBoxSlide : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler {
public:
    engine::Ref<StudioCaptureBox> studioCaptureBox;

    void OnPointerDown(const engine::PointerEvent& event) override { mousePos = {event.position, 0}; }
    void OnDrag(const engine::PointerEvent& event) override;

private:
    engine::Vector3 mousePos;
};

}  // namespace GameStudio
