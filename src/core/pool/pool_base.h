#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/pool/pool_enumerator.h"
#include "core/pool/pool_object.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Varnolt::Util {

// Components belong to their scene; any other item is shared between the pool and its holder.
template <class T>
using Pooled = std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::Ref<T>, std::shared_ptr<T>>;

// Keeps the items that its generator makes from a Source: active ones are handed out, inactive ones wait on a stack,
// and the capacity bounds both together. Errors of the get and return hooks reach the caller; those of making and
// terminating an item are logged.
template <class T, class Source = Pooled<T>>
class PoolBase : public IPoolBase {
public:
    using Item = Pooled<T>;
    using Generator = std::function<Item(const Source& origin)>;
    using ItemAction = std::function<void(const Item& item)>;

    static constexpr int Limit = 0x7FFFFFC7;

    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    const Source& Origin() const { return origin; }
    int Capacity() const { return capacity; }
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int AvailableCount() const { return capacity - ActiveCount(); }
    int EmptyCount() const { return capacity - Count(); }

    // In the order handed out, and from the bottom of the stack.
    PoolEnumerator<Item> GetActives() const { return {{actives.begin(), actives.end()}, activesVersion}; }
    PoolEnumerator<Item> GetInactives() const { return {inactives, inactivesVersion}; }

    bool Contains(PoolItemId item) const final {
        return activePlaces.contains(item.Key()) || FindInactive(item) != inactives.end();
    }

    // The item returned last; else a new one; empty when there can be none. An item destroyed while it waited is
    // forgotten, and its place is free for a new one.
    Item Get(bool increaseCapacity = true) {
        if (!inactives.empty() && IsDestroyed(inactives.back())) ForgetDestroyed();
        if (inactives.empty() && !MakeRoom(1, increaseCapacity)) return nullptr;
        Item item = inactives.empty() ? TryGenerate() : TakeInactive(inactives.end() - 1);
        if (IsTrueNull(item)) return nullptr;
        const auto [place, isNew] = activePlaces.try_emplace(PoolItemId(item).Key());
        if (isNew) place->second = actives.insert(actives.end(), item);
        ++activesVersion.changes;
        GetEvent(item);
        return item;
    }

    void Return(PoolItemId item) final {
        if (const Item taken = TakeActive(item); !IsTrueNull(taken)) Shelve(taken);
    }

    void ReturnAll() {
        for (const Item& item : std::list(actives)) Return(item);
    }

    void Terminate(PoolItemId item) final {
        if (const Item taken = TakeActive(item); !IsTrueNull(taken)) {
            ReturnEvent(taken);
            TerminateEvent(taken);
        } else if (const auto place = FindInactive(item); place != inactives.end()) {
            TerminateEvent(TakeInactive(place));
        }
    }

    // Terminates every item. The capacity stays.
    virtual void Clear(bool trimExcess = false) {
        for (const Item& item : std::list(actives)) Terminate(item);
        DropInactives(InactiveCount());
        if (trimExcess) TrimExcess();
    }

    // Never to less than the active count. Shrinking terminates the inactive items that no longer fit.
    virtual void Resize(int newCapacity, bool trimExcess = false) {
        if (newCapacity < 0) throw std::out_of_range("capacity");
        if (newCapacity > Limit) {
            return engine::Log::Info(engine::Format("Resize : capacity greater than Limit({}/{})", newCapacity, Limit));
        }
        if (newCapacity < ActiveCount() || std::exchange(capacity, newCapacity) <= newCapacity) return;
        DropInactives(std::max(0, Count() - capacity));
        if (trimExcess) TrimExcess();
    }

    // Tries to make `count` inactive items, or none if there is no room for them all.
    void Prepare(int count, bool increaseCapacity = true) {
        if (count <= 0 || !MakeRoom(count, increaseCapacity)) return;
        if (inactives.capacity() < inactives.size() + count)
            inactives.reserve(GetOptimalCapacity(InactiveCount() + count));
        for (int attempt = 0; attempt < count; ++attempt) {
            if (const Item item = TryGenerate(); !IsTrueNull(item)) Shelve(item);
        }
    }

protected:
    // A subclass's constructor ends with Fill: from here, its hooks could not be reached yet.
    PoolBase(Source origin, Generator generator, ItemAction terminator)
        : origin(std::move(origin)), generator(std::move(generator)), terminator(std::move(terminator)) {
        if (!this->generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!this->terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    void Fill(int firstCapacity) {
        Resize(firstCapacity);
        Prepare(firstCapacity);
    }

    // Each runs before the item's own hook.
    virtual void OnGenerate(const Item& /*item*/) {}
    virtual void OnGet(const Item& /*item*/) {}
    virtual void OnReturn(const Item& /*item*/) {}
    virtual void OnTerminate(const Item& /*item*/) {}

    void TrimExcess() {
        activePlaces.rehash(0);
        inactives.shrink_to_fit();
        inactives.reserve(GetOptimalCapacity(InactiveCount()));
    }

    // False for a component that has been destroyed.
    static bool IsTrueNull(PoolItemId obj) { return obj == nullptr; }

    static int GetOptimalCapacity(int count) {
        return static_cast<int>(std::min<unsigned>(std::bit_ceil<unsigned>(std::max(count, 4)), Limit));
    }

private:
    using StackPlace = typename std::vector<Item>::const_iterator;

    bool MakeRoom(int count, bool increaseCapacity) {
        if (EmptyCount() < count) ForgetDestroyed();
        if (increaseCapacity && EmptyCount() < count) {
            Resize(capacity + std::min(count, std::numeric_limits<int>::max() - capacity));
        }
        return EmptyCount() >= count;
    }

    // Only a component can be destroyed behind the pool's back.
    static bool IsDestroyed(const Item& item) { return !item; }

    // Nothing is left of them to run hooks on.
    void ForgetDestroyed() {
        if (std::erase_if(inactives, IsDestroyed) > 0) ++inactivesVersion.changes;
    }

    Item TryGenerate() {
        Item item;
        try {
            item = generator(origin);
            if (!IsTrueNull(item)) GenerateEvent(item);
            return item;
        } catch (...) {
            engine::LogCurrentException();
        }
        if (!IsTrueNull(item)) TerminateEvent(item);
        return nullptr;
    }

    Item TakeActive(PoolItemId item) {
        const auto entry = activePlaces.extract(item.Key());
        if (!entry) return nullptr;
        Item taken = std::move(*entry.mapped());
        actives.erase(entry.mapped());
        ++activesVersion.changes;
        return taken;
    }

    StackPlace FindInactive(PoolItemId item) const {
        return std::ranges::find(inactives, item, [](const Item& held) { return PoolItemId(held); });
    }

    Item TakeInactive(StackPlace place) {
        Item taken = *place;
        inactives.erase(place);
        ++inactivesVersion.changes;
        return taken;
    }

    void Shelve(const Item& item) {
        ReturnEvent(item);
        inactives.push_back(item);
        ++inactivesVersion.changes;
    }

    void DropInactives(int count) {
        if (count == 0) return;
        const std::vector<Item> dropped(inactives.end() - count, inactives.end());
        inactives.resize(inactives.size() - count);
        ++inactivesVersion.changes;
        for (const Item& item : dropped) TerminateEvent(item);
    }

    // Null unless the item is alive and an IPoolObject.
    static IPoolObject* Follower(const Item& item) {
        if constexpr (std::is_polymorphic_v<T>) return item ? dynamic_cast<IPoolObject*>(&*item) : nullptr;
        return nullptr;
    }

    void RunHooks(const Item& item, void (PoolBase::*poolHook)(const Item&), void (IPoolObject::*itemHook)()) {
        (this->*poolHook)(item);
        if (IPoolObject* follower = Follower(item)) (follower->*itemHook)();
    }

    void GenerateEvent(const Item& item) {
        if (IPoolObject* follower = Follower(item)) follower->SetOwnPool(this);
        RunHooks(item, &PoolBase::OnGenerate, &IPoolObject::OnGenerate);
    }

    void GetEvent(const Item& item) { RunHooks(item, &PoolBase::OnGet, &IPoolObject::OnGet); }
    void ReturnEvent(const Item& item) { RunHooks(item, &PoolBase::OnReturn, &IPoolObject::OnReturn); }

    void TerminateEvent(const Item& item) {
        engine::RunLogged([&] {
            RunHooks(item, &PoolBase::OnTerminate, &IPoolObject::OnTerminate);
            if (IPoolObject* follower = Follower(item)) follower->SetOwnPool(nullptr);
        });
        engine::RunLogged([&] { terminator(item); });
    }

    std::list<Item> actives;
    std::unordered_map<const void*, typename std::list<Item>::iterator> activePlaces;
    std::vector<Item> inactives;
    PoolVersion activesVersion, inactivesVersion;
    Source origin;
    Generator generator;
    ItemAction terminator;
    int capacity = 0;
};

}  // namespace Varnolt::Util
