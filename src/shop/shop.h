#pragma once

#include "engine/ui/image.h"

// Places the shop's image near the top left corner of the screen, below the banner. The image's parent must lie in the
// middle of the screen, one unit to the pixel.
class Shop : public engine::Component {
public:
    static constexpr int kFromLeft = 108, kFromTop = 283;

    engine::Ref<engine::Image> ShopImage() const { return shopImage; }
    void SetShopImage(engine::Ref<engine::Image> image) { shopImage = image; }
    float Shop_posx() const { return shop_posx; }
    float Shop_posy() const { return shop_posy; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> shopImage;
    float shop_posx = 0, shop_posy = 0;
};
