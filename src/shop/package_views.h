#pragma once

#include <array>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/detail_content_pool.h"
#include "shop/shop_setting.h"

// A page dot.
class Order : public engine::Component {
public:
    engine::Ref<engine::Image> orderImage;

    void GetSlideOn() { orderImage->SetSprite(shop_slide_on); }
    void GetSlideOff() { orderImage->SetSprite(shop_slide_off); }

protected:
    void Awake() override;

private:
    engine::SpritePtr shop_slide_on, shop_slide_off;
};

class OrderContainer : public engine::Component {
public:
    std::array<engine::Ref<Order>, kPackageCount> orders;

    void SetOrdersSlideImageOn(int order);
};

// The header.
class UpperContainer : public engine::Component {
public:
    engine::Ref<engine::Image> upperImage;
    // Shows "Shop/shop_title_" + the package's key + "_" + the language's name.
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Text> productComponent_Text;

    // Sets the title image and the contents text too.
    void SetUpperImageColor(const ProductData& productData);
    // A package without a picture of that name in the language shows none.
    void SetProductTitleImage(const ProductData& productData);
};

// The thumbnail.
class UnderContainer : public engine::Component {
public:
    engine::Ref<engine::Image> productImage;

    void SetProductImageSetting(const ProductData& productData);
};

class OutlineContainer : public engine::Component {
public:
    engine::Ref<engine::Image> outlineImage;

    void SetOutlineImageColor(const ProductData& productData) { outlineImage->SetColor(productData.OutlineImageColr); }
};

class CostContainer : public engine::Component {
public:
    std::array<engine::Ref<engine::Button>, 2> costButton;  // for a package on offer, and for one that is owned

    void SoldOutCheck(bool owned);
};

class SoldoutController : public engine::Component {
public:
    engine::Ref<engine::GameObject> SoldOut;

    void SoldOutCheck(bool owned) { SoldOut->SetActive(owned); }
};
