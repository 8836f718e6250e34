/*
 * Registers the one live Statics and stores its objects by slot number. `slots` gives quick
 * lookup, while `inOrderMade` owns the objects and lets them be destroyed newest first.
 */
#include "engine/base/statics.h"

#include <stdexcept>

namespace engine {
namespace {
Statics* current = nullptr;
}

Statics::Statics() {
    if (current) throw std::logic_error("An app is already running");
    current = this;
}

Statics::~Statics() {
    // A destructor may still use older state, or bring some back into being.
    while (!inOrderMade.empty()) {
        // Taken off the list before it is destroyed, since its destructor may call Keep and so
        // grow the vector.
        Kept last = std::move(inOrderMade.back());
        inOrderMade.pop_back();
        last.value.reset();
        slots[last.slot] = nullptr;
    }
    current = nullptr;
}

Statics& Statics::Current() {
    if (!current) throw std::logic_error("No app is running");
    return *current;
}

std::size_t Statics::NewSlot() {
    static std::size_t next = 0;
    return next++;
}

void* Statics::Keep(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = value.get();
    inOrderMade.push_back({slot, std::move(value)});
    return slots[slot];
}

}  // namespace engine
