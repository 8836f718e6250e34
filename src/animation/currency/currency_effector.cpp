/*
 * Plays the effect of currency icons that burst out around one point and then fly to another.
 * Init() makes the helper transform and fills a pool of particles, so it has to come before
 * Play(). Play() takes free particles, places them and runs one coroutine for the whole effect,
 * which starts a spread and then an absorb coroutine for each icon. Particles stay marked as used
 * during the effect, so plays that overlap share the pool without sharing icons.
 */
#include "animation/currency/currency_effector.h"

#include <ranges>

#include "core/math/math_util.h"
#include "core/objects/object_util.h"
#include "core/routines/coroutine_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Varnolt::UI {
namespace {

using engine::Log;
using engine::Random;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;
using Varnolt::Util::MathUtil::Lerp_Percent_Between_A_and_B;

// Radians from one icon of a ring to the next.
constexpr float kMinTurn = 0.31415927F, kMaxTurn = 0.70685834F;

void MovePoint(const CurrencyEffector::Rect& point, Vector3 worldPosition) {
    if (!point) return;
    // The world position may bring a depth with it, so the local z is then set to 0 while x and y
    // stay.
    point->SetPosition(worldPosition);
    point->SetLocalPosition({Vector2(point->LocalPosition()), 0});
}

bool IsInPlay(const engine::Ref<CurrencyParticle>& particle) {
    return particle && particle->IsUsed();
}

// Ends early, leaving the particle alone, once that is out of play.
Routine Fly(engine::Ref<CurrencyParticle> particle, Vector2 end, float seconds, const engine::AnimationCurve* moveCurve,
            const engine::AnimationCurve* scaleCurve, float startScale, float endScale) {
    if (!IsInPlay(particle)) co_return;
    const Vector2 start = particle->AnchoredPosition();
    // The last step may overshoot: 0.5 seconds in frames of 0.2 evaluates the curves at 0.4, 0.8
    // and 1.2. With a length of 0 the particle is not moved at all.
    for (float elapsed = 0; elapsed < seconds;) {
        co_yield engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // Checked again after each frame, because the particle may have been reset or destroyed
        // during the wait.
        if (!IsInPlay(particle)) co_return;
        particle->SetAnchoredPosition(engine::Lerp(start, end, moveCurve->Evaluate(elapsed / seconds)));
        particle->SetLocalScale(Vector3(engine::Lerp(startScale, endScale, scaleCurve->Evaluate(elapsed / seconds))));
    }
}

}  // namespace

void CurrencyEffector::Start() {
    if (_autoInitOnStart) Init();
}

void CurrencyEffector::Init() {
    GenerateCalcSupportRTF();
    if (!_particleOrigin) return;
    // Empty references go first, so that they do not count towards the pool size. With
    // _particleCount 10 and 7 particles left, 3 are made. A negative difference makes none.
    std::erase(_particleList, engine::Ref<CurrencyParticle>());
    GeneratePartial(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::GenerateCalcSupportRTF() {
    // A child of the same transform as the generated particles, so its anchored position can serve
    // as theirs. It only measures and is never shown.
    engine::GameObject& support = Object().AddChild("CalcSupport");
    support.SetActive(false);
    _calcSupportRTF = support.GetTransform();
}

void CurrencyEffector::GeneratePartial(int count) {
    for (int i = 0; i < count; ++i) {
        auto* particle = Varnolt::Util::ObjectUtil::Instantiate<CurrencyParticle>(&*_particleOrigin, GetTransform());
        if (!particle) return;
        particle->Init();
        _particleList.emplace_back(particle);
    }
}

void CurrencyEffector::HideAllParticle() {
    // Stops running effects before the particles are reset, or their coroutines could go on. A
    // stopped effect no longer calls its callbacks.
    StopAllCoroutines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (_particleList[i]) {
            _particleList[i]->Init();
        } else {
            Log::Warning(engine::Format("[CurrencyEffector - HideAllParticle] {}'s ParticleList[{}] is null !",
                                        Object().Name(), i));
        }
    }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vector3 worldPosition) {
    MovePoint(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vector3 worldPosition) {
    MovePoint(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::ResetRTF() {
    if (!_rtf) _rtf = GetTransform();
    _rtf->SetSizeDelta({});
}

Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const Rect& targetRTF) {
    if (!_calcSupportRTF || !targetRTF) {
        Log::Warning(engine::Format("[CurrencyEffector - Calc_WorldToAnchoredPos] {} is null!",
                                    _calcSupportRTF ? "target" : "_calcSupportRTF"));
        return {};
    }
    // The helper takes over the target's world position, which is that of its pivot, and the
    // offset then leads to its center. A size of 100 by 40 with pivot (0, 0) adds (50, 20), while
    // a pivot of (0.5, 0.5) adds nothing.
    _calcSupportRTF->SetPosition(targetRTF->Position());
    const Vector2 pivotToCenter = targetRTF->SizeDelta() * (0.5F - targetRTF->Pivot());
    _calcSupportRTF->SetAnchoredPosition(_calcSupportRTF->AnchoredPosition() + pivotToCenter);
    return _calcSupportRTF->AnchoredPosition();
}

// Returns fewer than asked when the pool cannot supply them, and none when nothing is free.
std::vector<CurrencyParticle*> CurrencyEffector::TakeParticles(int count) {
    std::vector<CurrencyParticle*> taken;
    int& index = _lastUsedPartialIndex;
    const auto poolSize = [this] { return static_cast<int>(_particleList.size()); };
    const auto probe = [&](int checks) {
        // Looks at each slot once at most, going on from the slot where the last search stopped.
        // An empty pool gives 0 checks, so the list is never indexed then.
        for (; checks > 0 && std::ssize(taken) < count; --checks) {
            if (++index >= poolSize()) index = 0;
            CurrencyParticle* particle = _particleList[index].Get();
            if (!particle || particle->IsUsed()) continue;
            // Marked at once, so that neither this search nor another effect takes it again.
            particle->Use();
            taken.push_back(particle);
        }
    };

    const int oldSize = poolSize();
    probe(oldSize);
    const int remaining = count - static_cast<int>(taken.size()), room = _autoGenerateMaxCount - oldSize;
    if (remaining == 0 || !_autoGenerate || !_particleOrigin || room <= 0 || _autoGenerateCount <= 0) return taken;

    // The shortage is rounded up to whole batches and then cut to the room left. With 7 missing
    // and batches of 5, 2 batches make 10, but a room of 8 allows only 8. Integer division would
    // give 1 batch.
    const double steps = std::ceil(static_cast<double>(remaining) / _autoGenerateCount);
    GeneratePartial(std::min(engine::Truncate(steps * _autoGenerateCount), room));
    // The search moves on before it looks, so this makes it begin at the first new particle.
    index = oldSize - 1;
    probe(poolSize() - oldSize);
    return taken;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const engine::SpritePtr& iconSprite,
                                                                           Vector2 iconSize, int count) {
    const Vector2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vector2 absorbPoint = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    std::vector<SpreadInfo> infos;
    float angle = 0;
    for (CurrencyParticle* particle : TakeParticles(count)) {
        // The angle adds up from icon to icon by 18 to 40.5 degrees, so a full turn takes about 9
        // to 20 icons. The random radius keeps them off a perfect circle.
        angle += Random::Range(kMinTurn, kMaxTurn);
        const float radius = Random::Range(_spread_MinDistance, _spread_MaxDistance);
        const Vector2 spot = center + radius * Vector2(std::cos(angle), std::sin(angle));
        const float seconds = Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, radius,
                                                           _spread_MinTimeLength, _spread_MaxTimeLength);
        infos.push_back({particle, spot, seconds, engine::Length(absorbPoint - spot), absorbPoint});

        // Without a sprite the particle keeps its own sprite and size, and iconSize is ignored.
        if (iconSprite) {
            particle->SetIconSprite(iconSprite);
            particle->SetSizeDelta(iconSize);
        }
        particle->SetAnchoredPosition(center);
        // Zero scale and alpha keep the icon unseen at the center until CoroutineSpread() shows
        // it.
        particle->SetLocalScale({});
        particle->SetAlpha(0);
    }
    return infos;
}

void CurrencyEffector::Play(engine::SpritePtr iconSprite, Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            engine::Action onFinishAbsorb, const Rect& spreadPoint) {
    // Neither callback is called for such a count, whereas a play that finds no free particle
    // still calls both.
    if (count <= 0) return;
    if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
    StartCoroutine(
        CoroutinePlay(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

Routine CurrencyEffector::CoroutinePlay(engine::SpritePtr iconSprite, Vector2 iconSize, int count,
                                        OnPlayAbsorb onPlayAbsorb, engine::Action onFinishAbsorb) {
    // Comes before the positions are worked out, since anchored positions can depend on the size
    // of the parent.
    ResetRTF();
    const std::vector<SpreadInfo> infos = Calc_PlayInfos(iconSprite, iconSize, count);
    if (infos.empty()) {
        if (onPlayAbsorb) onPlayAbsorb(0, 0);
        if (onFinishAbsorb) onFinishAbsorb();
        co_return;
    }

    for (const SpreadInfo& info : infos) StartCoroutine(CoroutineSpread(info));
    // Waits for the slowest icon. Those that arrive sooner rest at their spots, so that all leave
    // together.
    const float spreadTime = std::ranges::max_element(infos, {}, &SpreadInfo::SpraedTimeLength)->SpraedTimeLength;
    co_yield Varnolt::Util::CoroutineUtil::WaitForSeconds(spreadTime);

    const auto distances = std::ranges::minmax_element(infos, {}, &SpreadInfo::AbsorbDist);
    std::vector<float> times;
    std::vector<engine::RoutineHandle> flights;
    for (const SpreadInfo& info : infos) {
        // Times are spread between the nearest and the farthest icon of this play, so a longer way
        // gets a time nearer the maximum.
        times.push_back(Lerp_Percent_Between_A_and_B(distances.min->AbsorbDist, distances.max->AbsorbDist,
                                                     info.AbsorbDist, _absorb_MinTimeLength, _absorb_MaxTimeLength));
        flights.push_back(StartCoroutine(CoroutineAbsorb(info.Partial, info.AbosrbEndPoint, times.back())));
    }
    // Called as the icons set off, with the shortest and the longest flight time.
    if (onPlayAbsorb) onPlayAbsorb(std::ranges::min(times), std::ranges::max(times));

    if (!onFinishAbsorb) co_return;
    // The flights live in this coroutine's frame, so the reference holds during the wait. A flight
    // that ends early counts as finished too.
    co_yield engine::Until([&flights] { return std::ranges::none_of(flights, &engine::RoutineHandle::IsRunning); });
    onFinishAbsorb();
}

// Takes a copy, because the coroutine runs on across frames and must not depend on the caller's
// list.
Routine CurrencyEffector::CoroutineSpread(SpreadInfo info) {
    info.Partial->SetLocalScale(Vector3(_spread_StartScale));
    info.Partial->SetAlpha(1);
    co_yield Fly(info.Partial, info.SpreadEndPoint, info.SpraedTimeLength, &_spread_MoveCurve, &_spread_ScaleCurve,
                 _spread_StartScale, _spread_EndScale);
}

Routine CurrencyEffector::CoroutineAbsorb(engine::Ref<CurrencyParticle> partial, Vector2 endPoint, float timeLength) {
    // Starts from the scale at which the spread ends, so the size does not jump.
    co_yield Fly(partial, endPoint, timeLength, &_absorb_MoveCurve, &_absorb_ScaleCurve, _spread_EndScale,
                 _absorb_EndScale);
    // Fly() also returns when the particle has dropped out of play. Then it is neither reset here
    // nor announced. Otherwise the event is raised once for each icon that lands.
    if (!IsInPlay(partial)) co_return;
    partial->Init();
    _onAbsorbPartial.Raise();
}

}  // namespace Varnolt::UI
