/*
 * Keeps one shared list of the enabled drawables in the order they were enabled, and sorts a copy
 * of it on request.
 */
#include "engine/render/drawable.h"

#include "engine/base/statics.h"

namespace engine {
namespace {
struct Drawables {
    std::vector<Drawable*> enabled;
    std::uint64_t arrivals = 0;
};
}  // namespace

std::vector<Drawable*> Drawable::Sorted() {
    std::vector<Drawable*> sorted;
    Sorted(sorted);
    return sorted;
}

void Drawable::Sorted(std::vector<Drawable*>& sorted) {
    sorted = Static<Drawables>().enabled;
    std::ranges::sort(sorted, {},
                      [](Drawable* d) { return std::tuple(d->sortingLayer, d->sortingOrder, *d->arrival); });
}

void Drawable::OnEnable() {
    auto& drawables = Static<Drawables>();
    // Zero means never enabled, so numbers start at 1; one that is enabled again keeps its number
    // and its place among equals.
    if (arrival == 0) arrival = ++drawables.arrivals;
    drawables.enabled.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Static<Drawables>().enabled, this);
}

}  // namespace engine
