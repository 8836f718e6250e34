#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/base/ref.h"

namespace Varnolt::Util {

// Counts the changes to one of a pool's collections.
struct PoolVersion : engine::Tracked {
    std::uint64_t changes = 0;
};

// One pass over a pool's items: while (items.MoveNext()) Use(items.Current()).
template <class Item>
class PoolEnumerator {
public:
    PoolEnumerator(std::vector<Item> items, const PoolVersion& version)
        : items(std::move(items)), version(version), changesSeen(version.changes) {}

    // Throws std::logic_error once the collection has changed.
    bool MoveNext() {
        if (!version || version->changes != changesSeen)
            throw std::logic_error("The pool changed while it was enumerated");
        return ++steps <= items.size();
    }

    const Item& Current() const { return items.at(steps - 1); }

private:
    std::vector<Item> items;
    engine::Ref<const PoolVersion> version;
    std::uint64_t changesSeen;
    std::size_t steps = 0;
};

}  // namespace Varnolt::Util
