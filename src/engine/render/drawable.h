#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/base/fresh.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// From the back. System is what the host draws over the game: it never appears in a read-back.
enum class SortingLayer { Background, Default, Character, UI, System };

// Something that draws itself: a sprite renderer or a whole canvas. Drawables are sorted by layer, then order, then by
// when they were first enabled.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    // Those that are active and enabled, from back to front.
    static std::vector<Drawable*> Sorted();
    // The same into a vector whose memory is used again.
    static void Sorted(std::vector<Drawable*>& sorted);

    // True for what is laid out in screen pixels whatever the cameras do.
    virtual bool IsScreenSpace() const { return false; }
    // `view` takes the world to the target's pixels.
    virtual void Draw(DrawList& list, const Affine2& view) = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    Fresh<std::uint64_t> arrival;  // a copy arrives when it is first enabled
};

}  // namespace engine
