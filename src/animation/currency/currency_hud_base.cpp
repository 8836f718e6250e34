/*
 * Keeps a displayed total in step with a stored one. A refresh compares the new total with the
 * settled value plus all pending gains. A further gain becomes a node in a list, and a coroutine
 * plays the icons and counts that node up before folding it into the settled value, while a loss
 * is taken off the settled value at once. Enabled counters are registered under their concrete
 * class, so one announcement reaches each of them and only one animates.
 */
#include "animation/currency/currency_hud_base.h"

#include <map>

#include "core/math/math_util.h"
#include "core/routines/coroutine_util.h"
#include "engine/base/statics.h"

namespace Varnolt::UI {
namespace {

using engine::Time;
using engine::Truncate;

// Seconds. Keeps the count-up visible, and its divisor above zero, when all icons arrive together
// or none fly.
constexpr float kShortestCountUp = 0.25F;

// Halves go to the even neighbour.
int Round(double value) {
    return Truncate(std::nearbyint(value));
}

struct Arrivals {
    float first, last;
};

}  // namespace

// The first request for a class creates its empty entry. Map references stay valid as other
// classes are added, so RefreshAll can hold one while counters enable themselves.
CurrencyHUDBase::HUDList& CurrencyHUDBase::AddGetHUDInfo(std::type_index key) {
    struct Registry {
        std::map<std::type_index, HUDList> _hudDict;
    };
    return engine::Static<Registry>()._hudDict[key];
}

void CurrencyHUDBase::Awake() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Add(this, &CurrencyHUDBase::OnAbsorbParticle);
    }
    _OnWake();
}

// The skipping refresh also clears gains left pending from before a disable, which OnDisable
// leaves in the list.
void CurrencyHUDBase::OnEnable() {
    AddGetHUDInfo(typeid(*this)).List.emplace_back(this);
    RegistEvent({this, &CurrencyHUDBase::RefreshAll_CurrentType});
    Refresh(true);
    _OnActivate();
}

void CurrencyHUDBase::OnDisable() {
    _OnDeactivate();
    std::erase(AddGetHUDInfo(typeid(*this)).List, engine::Ref(this));
    UnregistEvent({this, &CurrencyHUDBase::RefreshAll_CurrentType});
}

void CurrencyHUDBase::OnDestroy() {
    if (_fx) _fx->OnAbsorbParticle().Remove(this);
    _obtainInfos.clear();
    _OnTeardown();
}

void CurrencyHUDBase::RefreshAll(std::type_index key, int value, bool force) {
    HUDList& huds = AddGetHUDInfo(key);
    // A forced call records the frame too, so an unforced one later in the same frame returns
    // here.
    if (std::exchange(huds.LastRefreshFrame, Time::FrameCount()) == Time::FrameCount() && !force) return;
    // A copy, since a refresh may enable or disable counters.
    const auto list = huds.List;
    // The walk goes from the newest counter back. The flag flips at the first one still alive, so
    // a dead reference at the end doesn't use up the animation.
    bool useSkipAnim = false;
    for (auto hud = list.rbegin(); hud != list.rend(); ++hud) {
        if (*hud) (*hud)->OnRefresh(value, std::exchange(useSkipAnim, true));
    }
}

void CurrencyHUDBase::SetAbsorbPoint_FromUI(engine::Vector3 worldPosition) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetSpreadPoint_FromUI(engine::Vector3 worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetFxInfo(engine::SpritePtr icon, engine::Vector2 size) {
    _fxIcon = std::move(icon);
    _fxSize = size;
}

void CurrencyHUDBase::OnRefresh(int value, bool useSkipAnim) {
    if (useSkipAnim) {
        // Pending gains must go before the total is stored, since it already contains them and
        // they would be counted twice.
        StopAllCoroutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
        return ApplyValue_ForUI();
    }
    // Measured from where the running count-ups will end, not from what is shown. With 100 settled
    // and 50 pending, a total of 180 adds a gain of 30. The subtraction is done in double because
    // two distant ints could overflow.
    const double delta = static_cast<double>(value) - Calc_TargetValue();
    if (delta > 0 && Object().ActiveSelf()) {
        _obtainInfos.push_back(std::make_shared<ObtainInfo>(ObtainInfo{0, Truncate(delta)}));
        StartCoroutine(Co_PlayFx(_obtainInfos.back()));
    } else {
        // Pending gains keep counting. With 100 settled and 50 pending, a total of 120 lowers the
        // settled value to 70, and the count still ends at 120.
        _value = Truncate(_value + delta);
        ApplyValue_ForUI();
    }
}

bool CurrencyHUDBase::PlayFx(int gain, CurrencyEffector::OnPlayAbsorb onPlayAbsorb) {
    // With the default settings a gain of 10 gives 8 icons, a gain of 1 gives 1, and a gain of 100
    // is cut from 80 to 30.
    const int count = Varnolt::Util::MathUtil::Clamp(Round(static_cast<float>(gain) * _fxCountPerValue),
                                                     _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
    // Returning false matters: Co_PlayFx would otherwise wait for an answer that never comes.
    if (!_useAbsorbFx || !_fx || !_fx->Object().ActiveInHierarchy() || count <= 0) return false;
    if (_fxIcon || !_icon) {
        _fx->Play(_fxIcon, _fxSize, count, std::move(onPlayAbsorb), nullptr);
    } else {
        _fx->Play(_icon->GetSprite(), _icon->GetTransform().SizeDelta(), count, std::move(onPlayAbsorb), nullptr);
    }
    return true;
}

engine::Routine CurrencyHUDBase::Co_PlayFx(Node node) {
    float countUpTime = kShortestCountUp;
    // The effect may answer after this routine was stopped.
    const auto answer = std::make_shared<std::optional<Arrivals>>();
    const CurrencyEffector::OnPlayAbsorb onPlayAbsorb = [answer](float min, float max) {
        *answer = Arrivals{min, max};
    };
    if (PlayFx(node->Target, onPlayAbsorb)) {
        while (!*answer) co_yield engine::NextFrame{};
        const Arrivals arrivals = **answer;
        // Arrivals at 0.4 and 1.0 seconds give a wait of 0.4 and a count of 0.6. Arrivals at 0.3
        // and 0.4 are stretched to the shortest count.
        countUpTime = std::max(countUpTime, arrivals.last - arrivals.first);
        co_yield Varnolt::Util::CoroutineUtil::WaitForSeconds(arrivals.first);
    }

    for (float elapsed = 0; elapsed < countUpTime;) {
        co_yield engine::NextFrame{};
        elapsed += Time::DeltaTime();
        node->Current = static_cast<float>(node->Target) * engine::Clamp01(elapsed / countUpTime);
        ApplyValue_ForUI();
        // With no effector to report arrivals, each counting frame stands in for one, and the
        // intervals thin out the reactions.
        if (_useAbsorbFx && !_fx) OnAbsorbParticle();
    }
    // Nothing is removed if the list was cleared meanwhile, as by a skipping refresh that has
    // already stored the full total. Adding the gain then would count it twice.
    if (_obtainInfos.remove(node) > 0) _value += node->Target;
    ApplyValue_ForUI();
}

void CurrencyHUDBase::ApplyValue_ForUI() {
    const int shown = Calc_CurrentValue();
    if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

int CurrencyHUDBase::Calc_CurrentValue() const {
    double shown = _value;
    for (const Node& node : _obtainInfos) shown += node->Current;
    // A loss larger than the settled value makes that value negative while gains are pending, so
    // the display is held at zero.
    return std::max(0, Round(shown));
}

int CurrencyHUDBase::Calc_TargetValue() const {
    int target = _value;
    for (const Node& node : _obtainInfos) target += node->Target;
    return target;
}

void CurrencyHUDBase::PlayIconAnim() {
    if (!_iconAnim) return;
    _iconAnim->Stop();
    _iconAnim->Play();
}

void CurrencyHUDBase::OnAbsorbParticle() {
    const auto now = static_cast<float>(Time::GameTime());
    // The icon and the haptic keep separate clocks, while the subclass hook below runs for every
    // arrival.
    if (Interval_Anim() < now - _lastAnimAt) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (Interval_Haptic() < now - _lastHapticAt) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

}  // namespace Varnolt::UI
