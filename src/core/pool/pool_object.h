#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/ref.h"

namespace Varnolt::Util {

// Which item is meant, of whatever class, by any kind of pointer to it. A destroyed component keeps its identity.
class PoolItemId {
public:
    PoolItemId(std::nullptr_t) {}
    template <class T>
    PoolItemId(const engine::Ref<T>& item) : key(item.Identity()) {}
    template <class T>
    PoolItemId(const std::shared_ptr<T>& item) : PoolItemId(item.get()) {}
    template <class T>
    PoolItemId(const T* item) {
        if constexpr (std::is_polymorphic_v<T>) {
            const auto* tracked = dynamic_cast<const engine::Tracked*>(item);
            key = tracked ? tracked->Liveness().get() : dynamic_cast<const void*>(item);
        } else {
            key = item;
        }
    }

    const void* Key() const { return key; }
    bool operator==(const PoolItemId&) const = default;

private:
    const void* key = nullptr;
};

// A pool, as its items see it. An item that is not the pool's is ignored.
class IPoolBase : public engine::Tracked {
public:
    virtual bool Contains(PoolItemId item) const = 0;
    virtual void Return(PoolItemId item) = 0;
    virtual void Terminate(PoolItemId item) = 0;
};

// An item that follows its own life in a pool, and may give itself back with OwnPool()->Return(this).
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Set from before OnGenerate until after OnTerminate.
    virtual engine::Ref<IPoolBase> OwnPool() const { return ownPool; }
    virtual void SetOwnPool(engine::Ref<IPoolBase> pool) { ownPool = std::move(pool); }

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

private:
    engine::Ref<IPoolBase> ownPool;
};

}  // namespace Varnolt::Util
