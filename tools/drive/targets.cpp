/*
 * Finds game objects by name or component class, and describes those of the interface as JSON.
 * FindAll and ListInterface both walk the scene through SceneManager, but FindAll sorts its
 * matches by their world bounds while ListInterface keeps the order of the walk. Find picks one of
 * FindAll's matches, so the number after "#" counts in reading order and may mean another object
 * once things move. Nothing is kept between calls.
 */
#include "drive/targets.h"

#include <charconv>

#include "engine/base/type_name.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drive {
namespace {
using namespace engine;

std::string ClassOf(const Component* component) {
    return TypeName(typeid(*component));
}

Rect BoundsOf(const GameObject* object) {
    return object->GetTransform().WorldBounds();
}

// A row is the highest object left, and those whose centres are nearly level with its own.
void SortAsRead(std::vector<GameObject*>& objects) {
    std::ranges::stable_sort(objects, std::greater(), [](const auto* object) { return BoundsOf(object).Center().y; });
    for (auto row = objects.begin(); row != objects.end();) {
        const Rect first = BoundsOf(*row);
        // Heights of 40 and 20 allow a drop of 5: centres at 100 and 96 share a row, 100 and 94 do
        // not. Each is compared with the row's first object, not its neighbour, so a slow
        // staircase cannot run together into one row.
        const auto rowEnd = std::find_if(row + 1, objects.end(), [&first](const GameObject* object) {
            const Rect next = BoundsOf(object);
            return first.Center().y - next.Center().y > std::max(std::min(first.height, next.height) / 4, 0.5F);
        });
        std::ranges::stable_sort(row, rowEnd, {}, [](const auto* object) { return BoundsOf(object).Center().x; });
        // rowEnd is at least one past row, so the loop always moves on.
        row = rowEnd;
    }
}

Json Describe(const GameObject& object) {
    Json::Array components;
    for (const Component* component : object.Components()) components.emplace_back(ClassOf(component));
    const Rect rect = BoundsOf(&object);

    Json entry;
    entry.Set("name", object.Name());
    entry.Set("components", std::move(components));
    entry.Set("rect", Json::Array{rect.x, rect.y, rect.width, rect.height});
    if (const auto* text = object.GetComponent<Text>()) entry.Set("text", text->GetText());
    if (const auto* image = object.GetComponent<Image>()) {
        // An override wins over the image's own sprite; with neither, the entry has no "sprite".
        if (const auto& sprite = image->OverrideSprite() ? image->OverrideSprite() : image->GetSprite())
            entry.Set("sprite", sprite->Name());
    }
    return entry;
}

}  // namespace

std::vector<GameObject*> FindAll(std::string_view name) {
    const auto isOfClass = [name](const Component* component) {
        // The mangled name holds the plain one, and is far cheaper to look at.
        return std::string_view(typeid(*component).name()).find(name) != std::string_view::npos &&
               ClassOf(component) == name;
    };
    std::vector<GameObject*> matches;
    SceneManager::ForEachObject(false, [&](GameObject& object) {
        // An object that matches by both name and class is added once.
        if (object.Name() == name || std::ranges::any_of(object.Components(), isOfClass)) matches.push_back(&object);
    });
    SortAsRead(matches);
    return matches;
}

GameObject* Find(std::string_view target) {
    std::size_t index = 0;
    // The last mark counts, so "Slot#2#1" looks for "Slot#2". The index starts at 0: "Play" and
    // "Play#0" are the same object, "Play#1" the next.
    if (const auto mark = target.rfind('#'); mark != std::string_view::npos) {
        const auto [end, error] = std::from_chars(target.data() + mark + 1, target.data() + target.size(), index);
        // "Play#", "Play#x" and "Play#-1" all end here, since an unsigned index takes no sign.
        if (error != std::errc() || end != target.data() + target.size()) throw Failure("a number must follow '#'");
        target = target.substr(0, mark);
    }
    const auto matches = FindAll(target);
    return index < matches.size() ? matches[index] : nullptr;
}

Json ListInterface() {
    Json::Array entries;
    SceneManager::ForEachObject(false, [&entries](const GameObject& object) {
        if (object.GetComponentInParent<Canvas>()) entries.push_back(Describe(object));
    });
    return entries;
}

}  // namespace drive
