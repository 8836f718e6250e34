/*
 * Turns a folder tree of SVG drawings into sprites, working on the files in parallel. RenderFile
 * parses a drawing and makes one sprite per language if it has marked lettering, or else one per
 * frame. Both ways go through RenderFrame, which reads the geometry from the root's attributes,
 * drops the elements of other frames, styles the rest into a new root and gets the rendering from
 * the cache. Named then derives the atlas, sheet and name. The worker threads share the cache.
 */
#include "bake/plain_sprites.h"

#include "bake/art/styler.h"
#include "bake/base/error.h"
#include "bake/base/parallel.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"
#include "bake/lettering.h"
#include "bake/wardrobe/doll.h"

namespace bake {
namespace {

// Removes, at any depth, the elements whose data-frame list lacks this frame; an element without
// the attribute stays. With data-frame "0 2", frame 1 loses the element and frame 2 keeps it. The
// inside of a removed element is not visited, so a nested list cannot bring a part of it back.
void KeepFrame(pugi::xml_node parent, int frame) {
    for (pugi::xml_node node = parent.first_child(), next; node; node = next) {
        // Fetched first, because removing the node would leave no way to reach its sibling.
        next = node.next_sibling();
        const auto frames = node.attribute("data-frame");
        if (frames && std::ranges::count(Numbers(frames.value(), 1, SIZE_MAX), frame) == 0) {
            parent.remove_child(node);
        } else {
            KeepFrame(node, frame);
        }
    }
}

Sprite RenderFrame(pugi::xml_node source, int frame, const Wardrobe& wardrobe, RenderCache& cache) {
    if (!source.attribute("viewBox")) throw Error("the root element has no viewBox");
    const auto view = Numbers(source.attribute("viewBox").value(), 4, 4);
    Sprite sprite{.rectangle = {view[0], view[1], view[2], view[3]}};
    const double density = Number(source.attribute("data-density").as_string("1"));
    if (sprite.rectangle.Empty() || density <= 0) throw Error("the viewBox and the density must be above zero");
    sprite.pivot = sprite.rectangle.Centre();
    // Like the centre that it replaces, the pivot is in viewBox coordinates, not a fraction of the
    // size.
    if (const auto pivot = source.attribute("data-pivot")) {
        const auto xy = Numbers(pivot.value(), 2, 2);
        sprite.pivot = {xy[0], xy[1]};
    }
    const auto border = source.attribute("data-border");
    if (border) std::ranges::copy(Numbers(border.value(), 4, 4), sprite.border.begin());

    pugi::xml_document document;
    // The frame is cut from a copy, since the same source serves the frames that follow.
    const pugi::xml_node ofFrame = document.append_copy(source);
    KeepFrame(ofFrame, frame);
    // The document now holds two roots, the trimmed copy to read from and this one to write to;
    // only this one is printed.
    pugi::xml_node root = document.append_child("svg");
    for (const auto attribute : source.attributes()) root.append_copy(attribute);
    Styler styler(wardrobe.kit);
    styler.drawDoll = [&](pugi::xml_node doll, pugi::xml_node out) {
        DrawDoll(wardrobe, ReadLook(wardrobe, doll), out);
    };
    styler.Children(ofFrame, root, {.axis = sprite.rectangle.Centre().x});
    root.remove_attribute("width");
    root.remove_attribute("height");
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    sprite.rendering = cache.Render({ToText(root), sprite.rectangle, density, !border.empty()});
    return sprite;
}

// The first folder names the atlas and the whole folder path the sheet: ui/icons/star.svg belongs
// to atlas ui and sheet ui-icons.
Sprite Named(Sprite sprite, const fs::path& relative, std::string name) {
    sprite.atlas = *relative.begin();
    sprite.name = std::move(name);
    sprite.sheet = relative.parent_path();
    std::ranges::replace(sprite.sheet, '/', '-');
    return sprite;
}

// One sprite for each language that has no drawing of its own beside this one.
std::vector<Sprite> RenderTranslated(const fs::path& file, const fs::path& relative, const pugi::xml_document& document,
                                     const Wardrobe& wardrobe, const Translations& translations, RenderCache& cache) {
    if (document.child("svg").attribute("data-frames"))
        throw Error("a drawing with translated lettering has one frame");
    std::vector<Sprite> sprites;
    for (const auto& cell : translations.Row(LetteredText(document.child("svg")).attribute("data-text").value())) {
        const std::string &language = cell.first, &words = cell.second;
        const std::string name = file.stem().string() + "_" + language;
        // With title_korean.svg beside title.svg, korean is skipped here, and the other file is
        // rendered as a drawing in its own right.
        if (fs::exists(file.parent_path() / (name + ".svg"))) continue;
        pugi::xml_document lettered;
        // Letter alters the element and removes its markers, so each language starts from a fresh
        // copy of the parsed drawing.
        lettered.reset(document);
        const auto root = lettered.child("svg");
        Naming(language, [&] { Letter(LetteredText(root), language, words); });
        sprites.push_back(Named(RenderFrame(root, 0, wardrobe, cache), relative, name));
    }
    return sprites;
}

std::vector<Sprite> RenderFile(const fs::path& file, const fs::path& relative, const Wardrobe& wardrobe,
                               const Translations& translations, RenderCache& cache) {
    // Without a folder, the first part of the path, which Named takes as the atlas, would be the
    // file's own name.
    if (!relative.has_parent_path()) throw Error("a sprite belongs in the folder of its atlas");
    const auto document = ParseSvg(ReadFile(file));
    const auto root = document.child("svg");
    if (LetteredText(root)) return RenderTranslated(file, relative, document, wardrobe, translations, cache);
    const int count = root.attribute("data-frames").as_int(1);
    if (count < 1) throw Error("data-frames must be 1 or more");
    std::vector<Sprite> frames;
    for (int frame = 0; frame < count; ++frame) {
        // Frame 0 keeps the plain name: spark.svg with three frames gives spark, spark_1 and
        // spark_2.
        const std::string name = file.stem().string() + (frame == 0 ? "" : fmt::format("_{}", frame));
        frames.push_back(Named(RenderFrame(root, frame, wardrobe, cache), relative, name));
    }
    return frames;
}

}  // namespace

std::vector<Sprite> RenderPlainSprites(const fs::path& folder, const Wardrobe& wardrobe,
                                       const Translations& translations, RenderCache& cache) {
    const auto files = ListFiles(folder, ".svg");
    // Each task writes only to its own slot, so no lock is needed, and joining the slots in file
    // order makes the result independent of how the threads ran.
    std::vector<std::vector<Sprite>> frames(files.size());
    ParallelFor(files.size(), [&](std::size_t i) {
        frames[i] = Naming(files[i].string(), [&] {
            return RenderFile(files[i], files[i].lexically_relative(folder), wardrobe, translations, cache);
        });
    });
    std::vector<Sprite> sprites;
    for (const auto& ofFile : frames) sprites.insert(sprites.end(), ofFile.begin(), ofFile.end());
    return sprites;
}

}  // namespace bake
