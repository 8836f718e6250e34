#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

// Moves an element that sits 100 pixels below the top of the screen to just below a 320 x 50 banner.
class AdTopUI : public engine::Component {
public:
    engine::Vector2 initPosition;
    bool isDefault = true;
    bool isAddEvent = false;

    // Moves it in the next frame, when the layout has placed it.
    void Init() { StartCoroutine(MoveNextFrame()); }
    // Only from its default place.
    void SetAdTopUI();
    void SetDefault();

protected:
    void Awake() override { Init(); }

private:
    engine::Routine MoveNextFrame();
};

// A placeholder for the banner's area.
class BannerAdCanvas : public engine::Component {
public:
    engine::Ref<engine::Image> bannerImage;
    bool isAddEvent = false;

    void ActveBanner();
    void DisableBanner() { Object().SetActive(false); }
};

// Moves a panel down by a banner's 50 density-independent points.
class BannerHeightPanel : public engine::Component {
public:
    bool isAddEvent = false;
    engine::Event<> bnHeightHandler;
    engine::Vector2 initVec;

    void SetAdTopUI();

protected:
    void Start() override;
    void OnDestroy() override { bnHeightHandler.Remove(this); }
};
