#include <unordered_map>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Learns of the Refs that copying the components makes, and turns those that lead into the original towards the copy.
class Retargeting final : public RefCopyWatch {
public:
    void Pair(const Tracked& original, Tracked& copy) {
        counterparts[original.Liveness().get()] = {dynamic_cast<const void*>(&original), dynamic_cast<void*>(&copy),
                                                   copy.Liveness()};
    }
    // A Ref to a part that the copy leaves out reads in the copy as destroyed.
    void LeaveOut(const Tracked& original) {
        counterparts[original.Liveness().get()] = {dynamic_cast<const void*>(&original), nullptr, leftOut};
    }

    std::unique_ptr<Component> Copy(ComponentCopier copier, const Component& original) {
        RefCopyWatch* const outer = std::exchange(current, this);
        struct Restore {
            RefCopyWatch* outer;
            ~Restore() { current = outer; }
        } restore{outer};
        return copier(original);
    }

    void RetargetAll() const {
        for (const auto& [ref, retarget] : refs) retarget(ref, *this);
    }

    void Made(void* ref, Retarget retarget) override { refs[ref] = retarget; }
    void Gone(const void* ref) override { refs.erase(const_cast<void*>(ref)); }
    bool Knows(const void* ref) const override { return refs.contains(const_cast<void*>(ref)); }
    Counterpart CounterpartOf(const void* identity) const override {
        const auto found = counterparts.find(identity);
        return found == counterparts.end() ? Counterpart() : found->second;
    }

private:
    std::unordered_map<const void*, Counterpart> counterparts;  // by the identity of the original
    std::unordered_map<void*, Retarget> refs;
    std::shared_ptr<const bool> leftOut = std::make_shared<const bool>(false);
};

}  // namespace

GameObject& World::Copy(const GameObject& original, Transform* parent) {
    // The tree is known before anything is made, as the copy may go below the original. Parents come first.
    struct Node {
        const GameObject* original;
        std::size_t parent;
        GameObject* copy = nullptr;
    };
    if (parent && !parent->IsAlive()) ThrowEmptyRef(typeid(parent));
    std::vector<Node> tree{{&original, 0}};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const Transform* child : tree[i].original->transform->Children()) tree.push_back({&child->Object(), i});
    }

    // Made first, so that a failure later has something to destroy.
    tree.front().copy = &NewObject(original.name, parent ? &parent->Object() : nullptr);
    Retargeting retargeting;
    Build(nullptr, [&] {
        try {
            for (std::size_t i = 0; i < tree.size(); ++i) {
                const GameObject& from = *tree[i].original;
                if (i > 0) tree[i].copy = &NewObject(from.name, tree[tree[i].parent].copy);
                GameObject& to = *tree[i].copy;
                GameObject* const above = to.Parent();
                to.tag = from.tag;
                to.layer = from.layer;
                to.activeSelf = from.activeSelf;
                to.activeInHierarchy = from.activeSelf && (!above || above->activeInHierarchy);
                to.origin = from.origin;
                *to.transform = *from.transform;
                to.transform->Invalidate();
                retargeting.Pair(from, to);
                retargeting.Pair(*from.transform, *to.transform);
            }
            for (const Node& node : tree) {
                for (const Component* component : node.original->components) {
                    if (!component->copier) {
                        Log::Error(Format("'{}' is copied without its {}, which cannot be copied", node.original->name,
                                          FullTypeName(typeid(*component))));
                        retargeting.LeaveOut(*component);
                        continue;
                    }
                    Component& copy =
                        node.copy->Attach(retargeting.Copy(component->copier, *component), component->copier);
                    retargeting.Pair(*component, copy);
                }
            }
            retargeting.RetargetAll();
        } catch (...) {
            // No part of a copy that failed may be seen: what was made goes before it wakes.
            LogCurrentException();
            DestroyNow(*tree.front().copy);
        }
    });
    return *tree.front().copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Static<World>().Copy(original, parent);
}

}  // namespace engine
