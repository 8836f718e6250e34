#pragma once

#include "engine/scene/component.h"

namespace Quillon::Data {

// Counts the customisations that the player has saved. Until the count reaches the remote limit, the ad facade spares
// the player its chance interstitials.
class User : public engine::Component {
public:
    static constexpr const char* KEY_CUSTOMCOMPLETE_COUNT = "CUSTOMCOMPLETE_COUNT";

    // The first to wake while there is none.
    static engine::Ref<User> Instance();

    bool IsCustomCompleteTimes_Ad() const;
    // The count stops at the limit.
    void AddCustomCompleteCount();

protected:
    void Awake() override;
};

}  // namespace Quillon::Data
