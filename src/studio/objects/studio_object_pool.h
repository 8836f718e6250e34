#pragma once

#include <vector>

#include "studio/objects/studio_object.h"

namespace GameStudio {

using StudioObjects = std::vector<engine::Ref<StudioObject>>;

// None when all are placed.
inline StudioObject* FirstFree(const StudioObjects& objects) {
    const auto free = std::ranges::find_if(objects, [](const auto& object) { return !object->IsPlaced(); });
    return free == objects.end() ? nullptr : free->Get();
}

// All the objects of one kind that the canvas can hold, in the order they are handed out and saved.
class StudioObjectPool : public engine::Component {
public:
    StudioObjects pool;

    const StudioObjects& Pool() const { return pool; }
    StudioObject* GetPool() const { return FirstFree(pool); }
    void AllDisable() const {
        for (const auto& object : pool) object->SetDisable();
    }
};

}  // namespace GameStudio
