#pragma once

#include "shop/detail_buttons.h"
#include "shop/package_views.h"

// The shop's carousel. Every package is shown as owned.
class ProductManager : public engine::Component {
public:
    engine::Ref<OrderContainer> orderContainer;
    engine::Ref<UpperContainer> upperContainer;
    engine::Ref<UnderContainer> underContainer;
    engine::Ref<OutlineContainer> outlineContainer;
    engine::Ref<DetailContentPool> detailContentPool;
    engine::Ref<DetailButtonController> detailController;
    engine::Ref<CostContainer> costContainer;
    engine::Ref<SoldoutController> soldoutController;
    int order = 0;  // only the arrows change it

    void Init() { SetPackage(order); }
    // A place that the carousel lacks is logged, and changes nothing.
    void SetPackage(int place);

    void LeftArrow() { Step(-1); }
    void RightArrow() { Step(1); }

protected:
    void Start() override { Init(); }

private:
    void Step(int places);

    ProductData productData;  // the one shown
};
