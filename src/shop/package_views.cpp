/*
 * Holds the parts of the shop screen that show one package: page dots, header, thumbnail and cost
 * buttons. Each takes what it needs from the row or flag it is given and keeps no copy, so it must
 * be called again whenever the package changes.
 */
#include "shop/package_views.h"

#include "app/language/language_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"

using engine::Format;
using engine::Resources;

// GetSlideOn and GetSlideOff use these sprites, so this has to run before a dot is set.
void Order::Awake() {
    shop_slide_on = Resources::LoadSprite("Shop/shop_slide_on");
    shop_slide_off = Resources::LoadSprite("Shop/shop_slide_off");
}

void OrderContainer::SetOrdersSlideImageOn(int order) {
    // Every dot is written, which also turns off the one that was on before.
    for (int dot = 0; dot < kPackageCount; ++dot) dot == order ? orders[dot]->GetSlideOn() : orders[dot]->GetSlideOff();
}

void UpperContainer::SetUpperImageColor(const ProductData& productData) {
    upperImage->SetColor(productData.UpperImageColor);
    SetProductTitleImage(productData);
    productComponent_Text->SetText(LanguageManager::TranslateLanguage(productData.productKey + "_contents"));
}

void UpperContainer::SetProductTitleImage(const ProductData& productData) {
    auto title = Resources::LoadSprite(
        Format("Shop/shop_title_{}_{}", productData.productKey, engine::EnumName(LanguageManager::Language())));
    // The test must come before the sprite is moved away below.
    titleImage->Object().SetActive(title != nullptr);
    titleImage->SetSprite(std::move(title));
}

void UnderContainer::SetProductImageSetting(const ProductData& productData) {
    productImage->SetSprite(Resources::LoadSprite(productData.thumbnail));
}

void CostContainer::SoldOutCheck(bool owned) {
    costButton[0]->Object().SetActive(!owned);
    costButton[1]->Object().SetActive(owned);
}
