/*
 * Moves the carousel and refreshes the whole screen for the chosen place. SetPackage looks up the
 * row for the place, keeps a copy, and passes that copy to the views.
 */
#include "shop/product_manager.h"

#include "app/sound/sound_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

using namespace engine;

void ProductManager::SetPackage(int place) {
    // Both checks come before the first change, so a failed lookup leaves the old package on
    // screen.
    if (place < 0 || place >= kPackageCount) return Log::Info(Format("order 에러! 현재 order : {}", place));
    const ProductData* row = ProductLoader::Instance().GetProductDataWithOrder(place);
    if (!row) return Log::Error(Format("The shop's catalogue has no package for place {}", place));
    productData = *row;

    orderContainer->SetOrdersSlideImageOn(place);
    upperContainer->SetUpperImageColor(productData);
    underContainer->SetProductImageSetting(productData);
    detailContentPool->GetPool(productData.order);
    outlineContainer->SetOutlineImageColor(productData);
    costContainer->SoldOutCheck(true);
    soldoutController->SoldOutCheck(true);
}

void ProductManager::Step(int places) {
    SoundManager::Instance()->PlaySFX("click");
    // Adding the count keeps the remainder from being negative: a step left from 0 gives (0 - 1 +
    // 3) % 3 = 2, the last place.
    order = (order + places + kPackageCount) % kPackageCount;
    SetPackage(order);
}
