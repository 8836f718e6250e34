#pragma once

#include "engine/base/describe.h"

// The look of a text. Each names a material of the font's folder.
enum class TextMaterialType {
    Normal,
    NormalBold,
    Resell,
    PackageTitle,
    PackageSubTitle,
    LobbyBottom,
    Item,
    Gray,
    GachaName,
    GachaItem,
    Crystal,
    Coin,
    Box_Dia,
    Box_Ruby,
    Box_Yellow,
    StudioScene,
    OutlineBlack,
    ShopTitle,
    ShopSub,
    MiniGameSub,
    MiniGameSubBic,
    ShopCrystalTitle,
    ShopCoinTitle,
    PinkBold,
};
ENGINE_ENUM(TextMaterialType, Normal, NormalBold, Resell, PackageTitle, PackageSubTitle, LobbyBottom, Item, Gray,
            GachaName, GachaItem, Crystal, Coin, Box_Dia, Box_Ruby, Box_Yellow, StudioScene, OutlineBlack, ShopTitle,
            ShopSub, MiniGameSub, MiniGameSubBic, ShopCrystalTitle, ShopCoinTitle, PinkBold)

// There is one font, so the lookups accept any of these.
enum class FontType { SYSTEM_LANGUAGE, NOTO, JUA };
