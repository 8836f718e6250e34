#pragma once

#include <list>
#include <typeindex>

#include "animation/currency/currency_effector.h"
#include "engine/tween/animation_player.h"
#include "engine/ui/text.h"

namespace Varnolt::UI {

// Base of a counter that shows a stored total. A gain flies in and is counted up as it arrives; a loss shows at once.
class CurrencyHUDBase : public engine::Component {
public:
    // Takes the new total. Two that are bound to the same counter and operation are equal.
    struct ValueCallback {
        void operator()(int value) const {
            if (target) (*target.*method)(value);
        }
        bool operator==(const ValueCallback&) const = default;

        engine::Ref<CurrencyHUDBase> target;
        void (CurrencyHUDBase::*method)(int);
    };

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1, _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8F;
    // Any of these may be missing.
    engine::Ref<CurrencyEffector> _fx;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::AnimationPlayer> _iconAnim;
    engine::Ref<engine::Text> _valueTMP;

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool value) { _useAbsorbFx = value; }

    // Refreshes the enabled counters of one concrete class, once a frame unless forced. The last enabled one animates.
    static void RefreshAll(std::type_index key, int value, bool force);
    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(int value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }

    void SetAbsorbPoint_FromUI(engine::Vector3 worldPosition);
    void SetSpreadPoint_FromUI(engine::Vector3 worldPosition);
    // What flies in place of the counter's own icon.
    void SetFxInfo(engine::SpritePtr icon, engine::Vector2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, {}); }

protected:
    // The least seconds between two reactions to arrivals.
    virtual float Interval_Anim() const { return 0.1F; }
    virtual float Interval_Haptic() const { return 0.1F; }

    virtual void _OnWake() {}
    virtual void _OnTeardown() = 0;
    virtual void _OnActivate() {}
    virtual void _OnDeactivate() {}
    virtual void _OnBegin() = 0;
    virtual void _OnAbsorbParticle() = 0;

    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    // To and from the announcement of this currency's changes.
    virtual void RegistEvent(ValueCallback callback) = 0;
    virtual void UnregistEvent(ValueCallback callback) = 0;
    virtual void _ApplyValue_ForUI(int value) = 0;
    virtual int GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(int value) { return std::to_string(value); }

    void RefreshAll_CurrentType(int value) { RefreshAll(typeid(*this), value, false); }

    void Awake() final;
    void OnEnable() final;
    void Start() final { _OnBegin(); }
    void OnDisable() final;
    void OnDestroy() final;

private:
    // A gain, and how much of it is shown.
    struct ObtainInfo {
        float Current = 0;
        int Target = 0;
    };
    struct HUDList {
        std::int64_t LastRefreshFrame = 0;
        std::vector<engine::Ref<CurrencyHUDBase>> List;
    };
    // Shared with its routine, whose calls out may clear the list.
    using Node = std::shared_ptr<ObtainInfo>;

    static HUDList& AddGetHUDInfo(std::type_index key);
    void OnRefresh(int value, bool useSkipAnim);
    engine::Routine Co_PlayFx(Node node);
    // Returns whether the callback is to be expected.
    bool PlayFx(int gain, CurrencyEffector::OnPlayAbsorb onPlayAbsorb);
    void ApplyValue_ForUI();
    int Calc_CurrentValue() const;
    int Calc_TargetValue() const;
    void OnAbsorbParticle();

    int _value = 0;  // without the pending gains
    float _lastAnimAt = 0, _lastHapticAt = 0;
    engine::SpritePtr _fxIcon;
    engine::Vector2 _fxSize;
    std::list<Node> _obtainInfos;
};

}  // namespace Varnolt::UI
