#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Varnolt::UI {

// One flying icon. Any of its parts may be missing: that part's properties then read as zero and ignore what is set.
class CurrencyParticle : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _group;

    // Parks it out of sight, free for the next play.
    void Init() {
        SetAnchoredPosition({100000, 0});
        SetLocalScale(engine::Vector3(1));
        SetAlpha(0);
        _isUsed = false;
    }
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    engine::Vector2 AnchoredPosition() const {
        return _rectTransform ? _rectTransform->AnchoredPosition() : engine::Vector2();
    }
    void SetAnchoredPosition(engine::Vector2 value) {
        if (_rectTransform) _rectTransform->SetAnchoredPosition(value);
    }
    engine::Vector2 SizeDelta() const { return _rectTransform ? _rectTransform->SizeDelta() : engine::Vector2(); }
    void SetSizeDelta(engine::Vector2 value) {
        if (_rectTransform) _rectTransform->SetSizeDelta(value);
    }
    engine::Vector3 LocalScale() const { return _rectTransform ? _rectTransform->LocalScale() : engine::Vector3(); }
    void SetLocalScale(engine::Vector3 value) {
        if (_rectTransform) _rectTransform->SetLocalScale(value);
    }
    engine::SpritePtr IconSprite() const { return _icon ? _icon->GetSprite() : nullptr; }
    void SetIconSprite(engine::SpritePtr value) {
        if (_icon) _icon->SetSprite(std::move(value));
    }
    float Alpha() const { return _group ? engine::Clamp01(_group->alpha) : 0; }
    void SetAlpha(float value) {
        if (_group) _group->alpha = value;
    }

private:
    bool _isUsed = false;
};

}  // namespace Varnolt::UI
