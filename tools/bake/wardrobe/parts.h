#pragma once

#include "bake/atlas/atlas.h"
#include "bake/wardrobe/doll.h"

namespace bake {

// The wardrobe, rendered.
class Parts {
public:
    Parts(const Wardrobe& wardrobe, RenderCache& cache);

    const Rendering& Of(const DollLayer& layer) const;
    const Rendering& FirstLayer(const Item& item) const {
        return Of({.item = &item, .name = item.category->layers.front()});
    }
    const Box& Rectangle(const Item& item) const { return items.at(item.code).rectangle; }
    const Sprite& FacePicture() const { return facePicture; }

    // The tops and one-pieces whose sleeves hide the bare arms entirely.
    std::vector<int> ArmList() const;

    // The atlases "Parts" and "Categories".
    std::vector<Sprite> Sprites() const;

private:
    struct RenderedItem {
        std::map<std::string, Rendering> layers;
        Box rectangle;
        bool hidesArms = false;
    };

    const Wardrobe& wardrobe;
    std::map<std::string, Rendering> body;
    std::map<int, RenderedItem> items;
    Sprite facePicture;
    std::vector<Sprite> icons;
};

}  // namespace bake
