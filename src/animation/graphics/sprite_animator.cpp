/*
 * Looks sprites up by name, sorts them together with their names, and plays them in list order.
 * Names and sprites are matched by index alone, so whoever changes one list must change the other.
 * Playback is a coroutine that shows a sprite, waits the interval and moves on.
 */
#include "animation/graphics/sprite_animator.h"

#include "core/routines/behaviour_extensions.h"
#include "core/routines/coroutine_util.h"
#include "engine/base/culture.h"

namespace Varnolt::Util {

engine::SpritePtr SpriteImport::GetSprite(std::string_view name) {
    const auto found = std::ranges::find(m_Names, name);
    _index = found == m_Names.end() ? -1 : static_cast<int>(found - m_Names.begin());
    // A name without a sprite at its index gives null, just as an unknown name does.
    return _index >= 0 && _index < std::ssize(m_Sprites) ? m_Sprites[_index] : nullptr;
}

void SpriteImport::Sort() {
    std::vector<std::string> names = m_Names;
    std::ranges::stable_sort(names, [direction = _ascending ? 1 : -1](const std::string& a, const std::string& b) {
        return direction * engine::Culture::Current().Compare(a, b) < 0;
    });
    // Stores the direction just used for the symbol and flips it for the next call.
    _ascendingSymbol = std::exchange(_ascending, !_ascending);

    std::vector<engine::SpritePtr> sprites;
    sprites.reserve(names.size());
    // GetSprite searches the old lists, so both must stay untouched until this loop ends.
    for (const std::string& name : names) sprites.push_back(GetSprite(name));
    m_Sprites = std::move(sprites);
    m_Names = std::move(names);
}

std::string SpriteImport::GetSortSymbol() const {
    return !_ascendingSymbol ? "" : *_ascendingSymbol ? " ▲" : " ▼";
}

void SpriteAnimator::OnEnable() {
    if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
    BehaviourExtensions::SwapCoroutine(*this, playing, Co_Sprite(inLoop));
}

engine::Routine SpriteAnimator::Co_Sprite(bool inLoop) {
    // NOLINTNEXTLINE(bugprone-infinite-loop): a looping animation runs until its coroutine is stopped
    do {
        const auto firstFrame = engine::Time::FrameCount();
        // The size is read again after each wait, so the list may change during playback.
        for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
            if (m_Image) m_Image->SetSprite(m_Sprites[i]);
            if (m_Image && m_SetNativeSize) m_Image->SetNativeSize();
            if (m_Renderer) m_Renderer->SetSprite(m_Sprites[i]);
            co_yield CoroutineUtil::WaitForSeconds(m_Interval);
        }
        // With no sprites or no interval a pass takes no time, and the loop would never let the frame go on.
        if (engine::Time::FrameCount() == firstFrame) co_yield engine::NextFrame{};
    } while (inLoop);
}

}  // namespace Varnolt::Util
