#pragma once

#include <optional>

#include "animation/currency/currency_particle.h"
#include "engine/scene/catalog.h"
#include "engine/tween/animation_curve.h"

namespace Varnolt::UI {

// Icons burst from the spread point onto a ring, and then fly into the absorb point. They are pooled children, anchored
// at the effector's centre, from which all points here are measured. Plays may overlap.
class CurrencyEffector : public engine::Component {
public:
    // Called as the flight in begins, with the seconds until the first and the last icon arrive.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    using Rect = engine::Ref<engine::RectTransform>;

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    // A play that finds too few free particles grows the pool, in steps, up to a limit.
    bool _autoGenerate = true;
    int _autoGenerateCount = 50, _autoGenerateMaxCount = 300;
    std::optional<engine::Template> _particleOrigin;  // of a CurrencyParticle
    std::vector<engine::Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30, _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2F, _spread_MaxTimeLength = 0.45F;
    float _spread_StartScale = 0.7F, _spread_EndScale = 0.7F;
    engine::AnimationCurve _spread_MoveCurve = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve _spread_ScaleCurve = engine::AnimationCurve::Linear();
    Rect _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3F, _absorb_MaxTimeLength = 0.7F;
    float _absorb_EndScale = 1;
    engine::AnimationCurve _absorb_MoveCurve = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve _absorb_ScaleCurve = engine::AnimationCurve::Linear();
    Rect _absorb_CenterPoint;

    // Raised for each icon that arrives.
    engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    // Needed before a play. Tops the pool up.
    void Init();
    // Ends all plays, without their callbacks.
    void HideAllParticle();
    void SetSpreadPoint_FromUI(engine::Vector3 worldPosition);
    void SetAbsorbPoint_FromUI(engine::Vector3 worldPosition);

    // Plays as many of `count` as the pool allows; without a sprite the icons stay as they are. `onFinishAbsorb` is
    // called once, after the last arrival. A play that finds no particle calls both callbacks at once.
    void Play(engine::SpritePtr iconSprite, engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              engine::Action onFinishAbsorb, const Rect& spreadPoint);
    void Play(engine::SpritePtr iconSprite, engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const Rect& spreadPoint) {
        Play(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
    }
    void Play(int count, OnPlayAbsorb onPlayAbsorb, engine::Action onFinishAbsorb, const Rect& spreadPoint) {
        Play(nullptr, {}, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
    }
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const Rect& spreadPoint) {
        Play(count, std::move(onPlayAbsorb), nullptr, spreadPoint);
    }

protected:
    void Start() override;

private:
    struct SpreadInfo {
        engine::Ref<CurrencyParticle> Partial;
        engine::Vector2 SpreadEndPoint;
        float SpraedTimeLength, AbsorbDist;
        engine::Vector2 AbosrbEndPoint;
    };

    void GenerateCalcSupportRTF();
    void GeneratePartial(int count);
    void ResetRTF();
    engine::Vector2 Calc_WorldToAnchoredPos(const Rect& targetRTF);
    // Marks up to `count` particles used, growing the pool if it may.
    std::vector<CurrencyParticle*> TakeParticles(int count);
    std::vector<SpreadInfo> Calc_PlayInfos(const engine::SpritePtr& iconSprite, engine::Vector2 iconSize, int count);

    engine::Routine CoroutinePlay(engine::SpritePtr iconSprite, engine::Vector2 iconSize, int count,
                                  OnPlayAbsorb onPlayAbsorb, engine::Action onFinishAbsorb);
    engine::Routine CoroutineSpread(SpreadInfo info);
    engine::Routine CoroutineAbsorb(engine::Ref<CurrencyParticle> partial, engine::Vector2 endPoint, float timeLength);

    int _lastUsedPartialIndex = 0;
    Rect _rtf, _calcSupportRTF;
    engine::Event<> _onAbsorbPartial;
};

}  // namespace Varnolt::UI
