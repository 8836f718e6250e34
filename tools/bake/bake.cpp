/*
 * Drives a whole bake, or just the wardrobe's contact sheets, from the source folder into the
 * build folder. Bake gathers wardrobe parts and plain sprites into one list, which then feeds both
 * the atlases and the sheets. Leftover files are removed only at the end, since a throw on the way
 * skips Finish.
 */
#include "bake/bake.h"

#include "bake/atlas/sheet.h"
#include "bake/plain_sprites.h"
#include "bake/records.h"
#include "bake/sound/sounds.h"
#include "bake/wardrobe/fitting_room.h"
#include "bake/wardrobe/tables.h"

namespace bake {
namespace {

fs::path CacheFolder(const Folders& folders) {
    return folders.sharedCache.empty() ? folders.build / "bake/cache" : folders.sharedCache;
}

}  // namespace

int Bake(const Folders& folders) {
    Output assets(folders.build / "assets", folders.build / "bake/assets.txt");
    Output sheets(folders.build / "sheets", folders.build / "bake/sheets.txt");
    RenderCache cache(CacheFolder(folders));

    BakeRecords(folders.source / "records", assets);
    BakeSounds(folders.source / "sounds", assets);

    const Wardrobe wardrobe(folders.source);
    std::vector<Sprite> sprites;
    if (!wardrobe.categories.empty()) {
        const Parts parts(wardrobe, cache);
        WriteWardrobeTables(wardrobe, parts, assets);
        sprites = parts.Sprites();
    }
    const Translations translations(folders.source / "records/Data/TranslationTextData.json");
    std::ranges::move(RenderPlainSprites(folders.source / "sprites", wardrobe, translations, cache),
                      std::back_inserter(sprites));
    WriteAtlases(sprites, assets);
    WriteSheets(SpriteSheets(sprites), sheets);

    assets.Finish();
    sheets.Finish();
    // A shared cache may hold entries that other builds use and this object never saw, so only a
    // private one is pruned.
    if (folders.sharedCache.empty()) cache.Prune();
    // Counts the asset files alone, not the sheets.
    return assets.Written();
}

std::vector<fs::path> ShowWardrobe(const Folders& folders, const std::vector<std::string>& subjects) {
    const fs::path folder = folders.build / "sheets/wardrobe";
    Output sheets(folder, folders.build / "bake/wardrobe-sheets.txt");
    RenderCache cache(CacheFolder(folders));
    const Wardrobe wardrobe(folders.source);
    const Parts parts(wardrobe, cache);
    const FittingRoom room(wardrobe, parts);

    std::vector<fs::path> files;
    for (const std::string& page : WriteSheets(room.Sheets(subjects), sheets)) files.push_back(folder / page);
    // Finish deletes the pages that this run did not put, so after a run over a few subjects it
    // would remove the sheets of the others.
    if (std::ranges::count(subjects, "all") > 0) sheets.Finish();
    return files;
}

}  // namespace bake
