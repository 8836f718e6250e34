#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "core/math/vector_extensions.h"
#include "engine/base/culture.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Varnolt::Util::Quadtree {

// A rectangle, split in four down to the depth limit. Only leaves hold items; items with equal hashes are one item.
template <class T, class Hash = std::hash<T>>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        engine::Vector2 Pos;
    };

    PointNode(engine::Vector2 center, engine::Vector2 size, int depth, int depthLimit)
        : center(center),
          size(size),
          _depthSelf(depth),
          _depthLimit(depthLimit),
          _boundLeftBottom(center - size / 2.0F),
          _boundRightTop(center + size / 2.0F) {
        CreateChildNodes();
    }

    engine::Vector2 Center() const { return center; }
    engine::Vector3 Size() const { return {size, 0}; }
    bool IsLastDepth() const { return _depthSelf == _depthLimit; }

    // Edges included.
    bool InBound(engine::Vector2 pos) const {
        return pos.x >= _boundLeftBottom.x && pos.x <= _boundRightTop.x && pos.y >= _boundLeftBottom.y &&
               pos.y <= _boundRightTop.y;
    }

    // Replaces whatever was below this node with empty children.
    void CreateChildNodes() {
        if (_depthSelf >= _depthLimit) return;
        _childNodes.clear();
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const float y : {-0.25F, 0.25F}) {
            for (const float x : {-0.25F, 0.25F}) {
                _childNodes.emplace_back(center + size * engine::Vector2(x, y), size / 2.0F, _depthSelf + 1,
                                         _depthLimit);
            }
        }
    }

    // A position on an edge between two cells goes to the lower or the left one.
    void Add(const T& t, engine::Vector2 pos) {
        if (IsLastDepth()) {
            const auto known = std::ranges::find_if(_dataSet, SameKeyAs(t));
            if (known == _dataSet.end()) return _dataSet.push_back({t, pos});
            *known = {t, pos};
            return;
        }
        if (_childNodes.empty()) CreateChildNodes();
        for (PointNode& child : _childNodes) {
            if (child.InBound(pos)) return child.Add(t, pos);
        }
        const auto& culture = engine::Culture::Current();
        engine::Log::Error(engine::Format("[Varnolt.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({}, {})",
                                          culture.ToFixed(pos.x, 1), culture.ToFixed(pos.y, 1)));
    }

    void Remove(const T& t) {
        std::erase_if(_dataSet, SameKeyAs(t));
        for (PointNode& child : _childNodes) child.Remove(t);
    }

    // The closest item in the cell that holds `pos`, the earliest added among equals. Other cells are not searched.
    bool TryGetNearby(engine::Vector2 pos, T& value) const {
        for (const PointNode& child : _childNodes) {
            if (child.InBound(pos)) return child.TryGetNearby(pos, value);
        }
        const auto distance = [pos](const Data& data) { return VectorExtensions::SqrDistance(data.Pos, pos); };
        value = _dataSet.empty() ? T() : std::ranges::min_element(_dataSet, {}, distance)->Target;
        return !_dataSet.empty();
    }

    // Frees all the nodes below. The next Add builds them again.
    void Clear() {
        std::vector<PointNode>().swap(_childNodes);
        std::vector<Data>().swap(_dataSet);
    }

private:
    static auto SameKeyAs(const T& t) {
        return [key = Hash()(t)](const Data& data) { return Hash()(data.Target) == key; };
    }

    engine::Vector2 center, size;
    int _depthSelf, _depthLimit;
    engine::Vector2 _boundLeftBottom, _boundRightTop;
    std::vector<Data> _dataSet;  // in the order added
    std::vector<PointNode> _childNodes;
};

// Finds items by position within a fixed rectangle. The depth limit is 1 or more.
template <class T, class Hash = std::hash<T>>
class PointTree {
public:
    PointTree(engine::Vector2 center, engine::Vector2 size, int depthLimit) : root(center, size, 1, depthLimit) {}

    void Add(const T& t, engine::Vector2 pos) { root.Add(t, pos); }
    void Remove(const T& t) { root.Remove(t); }
    void Clear() { root.Clear(); }
    bool TryGetNearby(engine::Vector2 pos, T& value) const { return root.TryGetNearby(pos, value); }

private:
    PointNode<T, Hash> root;
};

}  // namespace Varnolt::Util::Quadtree
