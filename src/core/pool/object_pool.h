/*
 * Fits PoolBase to scene objects: the generator instantiates the template, the terminator destroys
 * the item's whole object, and the return hook switches it off. The shorter constructors build
 * that generator and delegate to the first, which fills the pool.
 */
#pragma once

#include <concepts>

#include "core/pool/pool_base.h"
#include "engine/scene/catalog.h"

namespace Varnolt::Util {

template <class T>
concept PoolComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPoolObject>;

// A pool of a template's copies. Get does not activate the object: the caller or the item's OnGet does.
template <PoolComponent T>
class ObjectPool final : public PoolBase<T, engine::Template> {
    using Base = PoolBase<T, engine::Template>;
    using Generator = typename Base::Generator;
    using ItemAction = typename Base::ItemAction;

public:
    // Whether a returned item's object is deactivated.
    bool InactiveObject = true;

    ObjectPool(engine::Template origin, Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), Terminator) {
        // Runs here, not in the base, so that OnReturn below is reached: with capacity 3, up to
        // three copies are made and each is deactivated as it is shelved.
        this->Fill(capacity);
    }

    ObjectPool(engine::Template origin, engine::Transform* initParent, int capacity)
        : ObjectPool(std::move(origin), initParent, nullptr, capacity) {}

    ObjectPool(engine::Template origin, engine::Transform* initParent, ItemAction initializer, int capacity)
        : ObjectPool(std::move(origin), Copier(initParent, std::move(initializer)), capacity) {}

private:
    static Generator Copier(engine::Ref<engine::Transform> parent, ItemAction initializer) {
        return [parent, initializer](const engine::Template& origin) {
            engine::GameObject& copy = engine::Instantiate(origin, parent.Get());
            engine::Ref<T> item = copy.GetComponent<T>();
            // A copy without a T is destroyed, and the empty result tells the pool that nothing
            // was made.
            if (!item) engine::Destroy(copy);
            // Runs before the pool calls SetOwnPool and OnGenerate on the item.
            if (item && initializer) initializer(item);
            return item;
        };
    }

    static void Terminator(const engine::Ref<T>& item) {
        if (item) engine::Destroy(item->Object());
    }

    void OnReturn(const engine::Ref<T>& item) override {
        // Comes before the item's own OnReturn, which therefore finds its object already inactive.
        if (item && InactiveObject) item->Object().SetActive(false);
    }
};

}  // namespace Varnolt::Util
