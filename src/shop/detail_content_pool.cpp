/*
 * Fills the twenty slots of the detail panel with the items of one theme. GetPool goes through the
 * slots, takes each picture from the theme's sprite array and its placement from LayoutOf, and
 * writes both to the slot's image. Placements come from a fixed table, with two exceptions added
 * in code. The same images serve all themes, so a switch overwrites them.
 */
#include "shop/detail_content_pool.h"

using namespace engine;

namespace {

// Position and size of one image. The table is indexed by slot first and theme second: slot 0 for
// the wizard is at (14, 2.8) and 175 by 175.
struct Place {
    float x, y, width, height;
};

// One row for each slot: wizard, school, fairy.
constexpr std::array<std::array<Place, kPackageCount>, DetailContentPool::kSlotCount> kPlaces{{
    {{{14, 2.8F, 175, 175}, {6, -4, 300, 300}, {0.5F, 24.3F, 250, 250}}},
    {{{0.5F, 17.5F, 225, 225}, {3, -4, 300, 300}, {6.8F, 2.6F, 300, 350}}},
    {{{3.8F, 9, 225, 225}, {8, -4, 300, 300}, {5, 5.9F, 300, 300}}},
    {{{15, 3, 200, 200}, {6, -4, 300, 300}, {24.9F, -4, 250, 300}}},
    {{{2, 17.1F, 225, 225}, {6, -4, 300, 300}, {6, -9.3F, 300, 300}}},
    {{{3.8F, 27, 225, 225}, {8, -13, 300, 300}, {4.7F, 32.3F, 300, 250}}},
    {{{5.6F, 4.5F, 225, 225}, {3, 18, 250, 250}, {7.3F, 21.1F, 250, 250}}},
    {{{2, 19.8F, 225, 225}, {6, -4, 300, 300}, {6, 24.1F, 300, 300}}},
    {{{6.5F, 121.5F, 350, 350}, {6, 55, 300, 300}, {6, 32.9F, 300, 250}}},
    {{{7.4F, 118.7F, 350, 350}, {8, 62, 300, 300}, {14.3F, 178.1F, 500, 500}}},
    {{{8.3F, 118.7F, 350, 350}, {10, 44, 400, 400}, {10, 161.5F, 500, 500}}},
    {{{9.2F, 118.7F, 350, 350}, {12.9F, 44, 400, 400}, {12.9F, 177.9F, 500, 500}}},
    {{{7.7F, 107.4F, 350, 350}, {13.5F, 182, 500, 500}, {13.5F, 182, 500, 500}}},
    {{{4, -164.8F, 450, 450}, {12, 174, 500, 500}, {5.2F, -89.1F, 300, 300}}},
    {{{-1.6F, -58, 175, 175}, {1.5F, -1, 400, 400}, {-60.4F, -102, 400, 400}}},
    {{{2, -65, 250, 350}, {11.9F, -41.7F, 450, 450}, {0.4F, -72.8F, 200, 250}}},
    {{{65.5F, -6, 350, 350}, {0, -54.7F, 450, 450}, {-60, -50.3F, 350, 350}}},
    {{{-60.8F, -25.5F, 350, 350}, {-15.6F, -35.5F, 250, 250}, {2.5F, 1.2F, 95, 100}}},
    {{{4.9F, 2, 100, 100}, {-0.1F, -1.6F, 100, 100}, {-3.8F, -1.6F, 110, 110}}},
    {{{-3.1F, 2, 57, 147}, {2.8F, 10.8F, 102.4F, 118.4F}, {-0.9F, 1.8F, 102.4F, 118.4F}}},
}};

constexpr int kWizard = 0, kSchool = 1;

}  // namespace

SlotLayout DetailContentPool::LayoutOf(int order, int slot) {
    const auto [x, y, width, height] = kPlaces.at(slot).at(order);
    SlotLayout layout{{x, y}, {width, height}};
    // These exceptions count slots from 0, so 18 and 19 are the last two. The other slots keep the
    // white tint and zero turn of SlotLayout.
    if (order == kSchool && slot == 18) layout.tint = {0.52156866F, 0.9490196F, 1, 1};
    if (order == kWizard && slot == 19) layout.turn = -35;
    return layout;
}

DetailContentPool::Sprites& DetailContentPool::SpritesOf(int order) {
    // The pointers stand in carousel order, which must match the columns of the table above. The
    // result refers to the member array itself, so changes through it last.
    return *std::array{&Wizard_sprites, &School_sprites, &Fairy_sprites}.at(order);
}

void DetailContentPool::GetPool(int order) {
    if (order < 0 || order >= kPackageCount) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotLayout layout = LayoutOf(order, slot);
        Image& image = *pool[slot]->ItemImage();
        image.SetSprite(SpritesOf(order)[slot]);
        // Tint and turn are written even when they are the defaults. Otherwise the school's tint
        // on slot 18 or the wizard's turn of -35 degrees on slot 19 would stay on when another
        // theme is shown.
        image.SetColor(layout.tint);
        image.GetTransform().SetAnchoredPosition(layout.position);
        image.GetTransform().SetSizeDelta(layout.size);
        image.GetTransform().SetLocalEulerAngles({0, 0, layout.turn});
    }
}
