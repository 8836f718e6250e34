#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/base/files.h"
#include "bake/base/geometry.h"

namespace bake {

// Left around trimmed content, so that its edges fade out when the sprite is filtered.
inline constexpr double kClearRim = 2;

// Standard SVG, and how to turn it into pixels.
struct Drawing {
    std::string svg;
    Box view;
    double density = 1;
    bool whole = false;  // keep the transparent margin too
};

struct Rendering {
    struct Level {
        fs::path file;
        int width = 0;
        int height = 0;
    };

    std::string key;
    Box content;  // what the levels show, in the drawing's coordinates
    bool opaque = false;
    std::vector<Level> levels;  // largest first; none if nothing was drawn
};

// Renders each distinct drawing once. Threads and processes may share the folder.
class RenderCache {
public:
    explicit RenderCache(fs::path folder) : folder(std::move(folder)) {}

    Rendering Render(const Drawing& drawing);

    // Removes whatever this object was not asked for.
    void Prune() const;

private:
    fs::path LevelFile(const std::string& key, std::size_t level) const;
    void Store(const std::string& key, const Drawing& drawing) const;

    fs::path folder;
    std::mutex mutex;
    std::set<std::string> used;
};

}  // namespace bake
