/*
 * Turns distances from the screen's top left corner into a position measured from its middle,
 * once, at the start.
 */
#include "shop/shop.h"

#include "engine/platform/application.h"

void Shop::Start() {
    const int halfWidth = engine::Screen::Width() / 2, halfHeight = engine::Screen::Height() / 2;
    // On a screen of 1080 by 1920 pixels, x is 108 - 540 = -432 and y is 960 - 283 = 677.
    shop_posx = static_cast<float>(kFromLeft - halfWidth);
    shop_posy = static_cast<float>(halfHeight - kFromTop);
    shopImage->GetTransform().SetLocalPosition({shop_posx, shop_posy, 0});
}
