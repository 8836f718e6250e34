#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Holds what the app treats as process-wide state, so that it all goes when the app does and a new app starts clean.
// One exists at a time; the Engine owns it. Main thread only.
class Statics {
public:
    Statics();
    ~Statics();
    Statics(const Statics&) = delete;
    Statics& operator=(const Statics&) = delete;

    static Statics& Current();

    template <class T>
    T& Get() {
        static const std::size_t slot = NewSlot();
        if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
        return *static_cast<T*>(Keep(slot, std::make_shared<T>()));
    }

private:
    static std::size_t NewSlot();
    void* Keep(std::size_t slot, std::shared_ptr<void> value);

    struct Kept {
        std::size_t slot;
        std::shared_ptr<void> value;
    };
    std::vector<void*> slots;
    std::vector<Kept> inOrderMade;
};

// The running app's one T, made on first use. Give each piece of static state a struct of its own.
template <class T>
T& Static() {
    return Statics::Current().Get<T>();
}

}  // namespace engine
