#pragma once

#include <map>
#include <string>
#include <vector>

#include "dressup/doll/part_catalogue.h"
#include "engine/ui/image.h"

// Where an icon stands in its cell, and how much it is enlarged after being fitted.
struct IconPlacement {
    engine::Vector2 position, scale{1};

    void ApplyTo(engine::Image& icon) const;
};

// The record "Setting/PartIconFraming". The baker reads it too, and gives each item the margin that lands it in the
// middle of its cell.
class PartIconFraming {
public:
    static const PartIconFraming& Get();
    PartIconFraming();

    // By the category's own table if it has one, otherwise by its position group.
    void Frame(engine::Image& icon, const CharacterPartInfo& info) const;
    // By the table of that key: its default, or the last of its rules that names the icon's sprite.
    void FrameAs(const std::string& key, engine::Image& icon, const CharacterPartInfo& info) const;
    // What a cell has in its middle, in the pixels of an item's first layer: all its content, or one earring of a pair.
    // The sprite must be a copy from SpriteAtlas::GetSprite, as the rules go by those names.
    engine::Rect FocusOf(const engine::Sprite& sprite, const CharacterPartInfo& info) const;

    float cellSize, targetSize;
    std::string facePicture;  // a sprite's resource path
    IconPlacement facePlacement;
    std::vector<engine::Vector2> PARTICON_POS, PARTICON_SCALE;  // by position group

private:
    struct Table {
        CharacterPartPosType group;
        IconPlacement standard;
        std::map<std::string, IconPlacement> bySpriteName;
    };

    IconPlacement PlacementOf(const engine::Sprite* sprite, const CharacterPartInfo& info) const;
    IconPlacement PlacementIn(const std::string& key, const engine::Sprite* sprite,
                              const CharacterPartInfo& info) const;

    std::map<std::string, Table> tables;
};

// Each table under a name of its own.
#define PART_ICON_TABLE(Class, Lookup, key)                                      \
    struct Class {                                                               \
        static void Lookup(engine::Image& icon, const CharacterPartInfo& info) { \
            PartIconFraming::Get().FrameAs(key, icon, info);                     \
        }                                                                        \
    };
PART_ICON_TABLE(PartButton_EyebrowIcon, Eyebrow_Pos_Scale, "eyebrow")
PART_ICON_TABLE(PartButton_EyeIcon, Eye_Pos_Scale, "eye")
PART_ICON_TABLE(PartButton_MouthIcon, Mouth_Pos_Scale, "mouth")
PART_ICON_TABLE(PartButton_TopIcon, Top_Pos_Scale, "top")
PART_ICON_TABLE(PartButton_Pants, Pants_Pos_Scale, "pants")
PART_ICON_TABLE(PartButton_Skirt, Skirt_Pos_Scale, "skirt")
PART_ICON_TABLE(PartButton_SocksIcon, Socks_Pos_Scale, "socks")
PART_ICON_TABLE(PartButton_ShoseIcon, Shose_Pos_Scale, "shoes")
PART_ICON_TABLE(PartButton_HeadIcon, AccHead_Pos_Scale, "acc_head")
PART_ICON_TABLE(PartButton_AccEyeIcon, AccEye_Pos_Scale, "acc_eye")
PART_ICON_TABLE(PartButton_AccMouthIcon, AccMouth_Pos_Scale, "acc_mouth")
PART_ICON_TABLE(PartButton_EaringIcon, AccEar_Pos_Scale, "acc_ear")
PART_ICON_TABLE(PartButton_AccNeckIcon, AccNeck_Pos_Scale, "acc_neck")
PART_ICON_TABLE(PartButton_AccBodyIcon, AccBody_Pos_Scale, "acc_body")
PART_ICON_TABLE(PartButton_AccBack, AccBack_Pos_Scale, "acc_back")
#undef PART_ICON_TABLE
