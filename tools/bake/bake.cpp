#include "bake/bake.h"

#include "bake/atlas/sheet.h"
#include "bake/plain_sprites.h"
#include "bake/records.h"
#include "bake/sound/sounds.h"

namespace bake {

int Bake(const Folders& folders) {
    Output assets(folders.build / "assets", folders.build / "bake/assets.txt");
    Output sheets(folders.build / "sheets", folders.build / "bake/sheets.txt");
    RenderCache cache(folders.sharedCache.empty() ? folders.build / "bake/cache" : folders.sharedCache);

    BakeRecords(folders.source / "records", assets);
    BakeSounds(folders.source / "sounds", assets);

    const auto sprites = RenderPlainSprites(folders.source / "sprites", cache);
    WriteAtlases(sprites, assets);
    WriteSheets(SpriteSheets(sprites), sheets);

    assets.Finish();
    sheets.Finish();
    if (folders.sharedCache.empty()) cache.Prune();
    return assets.Written();
}

}  // namespace bake
