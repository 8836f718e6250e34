/*
 * Renders the body, the items and the category icons, and derives each item's rectangle and
 * whether it hides the arms. The body and the face picture come first, because items are measured
 * against the bare arms and face items borrow the face picture's rectangle. Items and then icons
 * are rendered in parallel. Once constructed, the object is only read, and its references stay
 * valid as long as it lives.
 */
#include "bake/wardrobe/parts.h"

#include "bake/atlas/picture.h"
#include "bake/atlas/sheet.h"
#include "bake/base/error.h"
#include "bake/base/parallel.h"
#include "bake/base/xml.h"
#include "bake/wardrobe/framing.h"

namespace bake {
namespace {

constexpr double kDollDensity = 1.5;
constexpr Box kRightHalf{360, 0, 360, 1024};

Rendering Render(RenderCache& cache, const Box& view, double density, const std::function<void(pugi::xml_node)>& draw) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("svg");
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    draw(root);
    return cache.Render({ToText(root), view, density});
}

// Looks well past the canvas, to see what leaves it.
Rendering RenderLayer(const Wardrobe& wardrobe, const DollLayer& layer, double density, RenderCache& cache) {
    // The view is 100 units wider than the canvas on each side; a view of just the canvas would
    // cut off stray ink unnoticed. The rim is taken off before the check, so ink that ends exactly
    // at the canvas edge passes. A blank layer is accepted here.
    auto rendering = Render(cache, kCanvas.Grown(100), density, [&](auto out) { DrawLayer(wardrobe, layer, out); });
    const Box ink = rendering.content.Grown(-kClearRim);
    if (!rendering.levels.empty() && ink.Within(kCanvas) != ink) {
        throw Error("{}: it leaves the canvas (x {} to {}, y {} to {})", layer.item ? layer.item->Title() : layer.name,
                    ink.x, ink.Right(), ink.y, ink.Bottom());
    }
    return rendering;
}

// An area of the canvas at one pixel to the unit.
Picture Flattened(const Rendering& rendering, const Box& area) {
    // The area's corner becomes pixel 0, 0. Pictures flattened over the same area therefore have
    // equal sizes and can be compared pixel by pixel, as Hides does.
    Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
    const Pen pen = picture.NewPen();
    cairo_translate(pen.get(), -area.x, -area.y);
    Picture::Load(LevelFor(rendering, 0.7)).DrawInto(pen.get(), rendering.content);
    return picture;
}

// Only pixels where `lower` has an alpha of at least 200 count, so its soft edges are ignored.
// There `upper` needs more than 200: 255 under 201 is hidden, 255 under 200 is not. Pictures of
// different sizes give false.
bool Hides(const Picture& upper, const Picture& lower) {
    return std::ranges::equal(upper.Pixels(), lower.Pixels(), [](std::uint32_t over, std::uint32_t under) {
        return under >> 24 < 200 || over >> 24 > 200;
    });
}

// What the cell is to show: one of a pair of earrings, and otherwise the whole first layer.
Box Focus(const Rendering& first, const Category& category) {
    const Box right = first.content.Within(kRightHalf);
    // Leaving early also avoids making a picture without any area when nothing lies in the right
    // half.
    if (!category.cellShowsRightHalf || right.Empty()) return first.content;
    Box ink = Flattened(first, right).InkBounds();
    // The bounds are relative to the flattened piece: ink at x 40 in a piece that starts at 400
    // lies at 440 on the canvas.
    ink.x += right.x;
    ink.y += right.y;
    return ink.Empty() ? first.content : ink;
}

Sprite RenderIcon(const Wardrobe& wardrobe, const Category& category, RenderCache& cache) {
    const Box view = category.iconShowsRightHalf ? kRightHalf : kCanvas;
    // Without a body, the icon is rendered at the category's zoom for more detail; with one, a
    // density of 1 is used.
    const auto rendering = Render(cache, view, category.icon.body == "none" ? category.zoom : 1,
                                  [&](auto out) { DrawDoll(wardrobe, category.icon, out); });
    const Point centre = rendering.content.Centre();
    const double side = rendering.content.LongerSide();
    return {"Categories", category.key, rendering, Box::Around(centre, side, side), centre, {}, "Categories"};
}

Sprite Part(const std::string& name, const Rendering& rendering, const Box& rectangle) {
    return {"Parts", name, rendering, rectangle, kCanvas.Centre()};
}

}  // namespace

Parts::Parts(const Wardrobe& wardrobe, RenderCache& cache) : wardrobe(wardrobe) {
    const Framing framing(wardrobe);
    for (const BodyLayer& layer : wardrobe.body) {
        body[layer.sprite] = RenderLayer(wardrobe, {.name = layer.sprite}, kDollDensity, cache);
    }
    const Rendering face = RenderLayer(wardrobe, {.name = "face_picture"}, 1, cache);
    // Trimming 16 units from each side of the focus lets the face fill more of the cell, though at
    // most at its own size.
    facePicture = Part("face_picture", face, framing.RectangleFor(face.content.Grown(-16), framing.OfFacePicture(), 1));
    const Rendering& arms = body.at("body_arms");
    const Picture bareArms = Flattened(arms, arms.content);

    // Creates all entries before the threads start, since inserting into a std::map from several
    // threads is a data race. The workers then only look entries up, and unique codes give each
    // its own.
    for (const Item& item : wardrobe.items) items[item.code];
    ParallelFor(wardrobe.items.size(), [&](std::size_t i) {
        const Item& item = wardrobe.items[i];
        const Category& category = *item.category;
        RenderedItem& rendered = items.at(item.code);
        for (const std::string& name : DrawnLayers(category)) {
            rendered.layers[name] =
                RenderLayer(wardrobe, {.item = &item, .name = name}, std::max(kDollDensity, category.zoom), cache);
        }
        // This has to follow the loop above, because FirstLayer looks up the layers just stored.
        const Rendering& first = FirstLayer(item);
        if (first.levels.empty()) throw Error("{}: its first layer is blank", item.Title());
        rendered.rectangle = category.key == "face"
                                 ? facePicture.rectangle
                                 : framing.RectangleFor(Focus(first, category), framing.Of(item), category.zoom);
        // The order of the tests matters: at("sleeve") would throw for a category without sleeves.
        // The sleeve layer must have ink, and the first layer must cover the arms.
        rendered.hidesArms = category.HasSleeves() && !rendered.layers.at("sleeve").levels.empty() &&
                             Hides(Flattened(first, arms.content), bareArms);
    });

    // Sized beforehand, so that each worker writes to its own slot and nothing is moved meanwhile.
    icons.resize(wardrobe.categories.size());
    ParallelFor(icons.size(), [&](std::size_t i) {
        const Category& category = wardrobe.categories[i];
        icons[i] = Naming("the icon of " + category.key, [&] { return RenderIcon(wardrobe, category, cache); });
    });
}

// A layer without an item is looked up among the body's sprites. An unknown name or code throws
// std::out_of_range.
const Rendering& Parts::Of(const DollLayer& layer) const {
    return layer.item ? items.at(layer.item->code).layers.at(layer.name) : body.at(layer.name);
}

std::vector<int> Parts::ArmList() const {
    std::vector<int> codes;
    // The map is ordered, so the codes come out ascending.
    for (const auto& [code, rendered] : items) {
        if (rendered.hidesArms) codes.push_back(code);
    }
    return codes;
}

std::vector<Sprite> Parts::Sprites() const {
    std::vector<Sprite> sprites = icons;
    sprites.push_back(facePicture);
    for (const auto& [name, rendering] : body) sprites.push_back(Part(name, rendering, kCanvas));
    for (const Item& item : wardrobe.items) {
        const RenderedItem& rendered = items.at(item.code);
        for (const auto& [layer, rendering] : rendered.layers) {
            if (rendering.levels.empty()) continue;
            auto name = fmt::format("{}_{}", item.code, item.category->key);
            // An unnamed layer of item 1203 in "top" is called "1203_top"; its sleeve is
            // "1203_top_arm" if the arms are hidden, else "1203_top_sleeve". ArmList reads the
            // same flag, so names and list agree.
            if (!layer.empty()) name += "_" + (layer == "sleeve" && rendered.hidesArms ? "arm" : layer);
            sprites.push_back(Part(name, rendering, rendered.rectangle));
        }
    }
    return sprites;
}

}  // namespace bake
