#pragma once

#include "host/sheets/sheet.h"

namespace host {

// A strip across the top or the bottom of the screen. It keeps touches from what lies under it.
engine::GameObject& CreateBannerCard(bool atTop);

// A sheet labelled as a house ad, with a picture and a line under it.
class HouseCard : public Sheet {
public:
    explicit HouseCard(engine::Action closed) : closed(std::move(closed)) {}

    void Dismiss() override { Close(std::move(closed)); }

protected:
    void Present(std::string_view sprite, std::string_view line);

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> caption;

private:
    engine::Action closed;
};

// May be closed at once.
class InterstitialCard : public HouseCard {
public:
    using HouseCard::HouseCard;

protected:
    void Awake() override;
};

// Counts five seconds down. Until then its skip button and Escape give the reward up; then the close button comes.
class RewardedCard : public HouseCard {
public:
    RewardedCard(engine::Action closed, engine::Action earned)
        : HouseCard(std::move(closed)), earned(std::move(earned)) {}

protected:
    void Awake() override;

private:
    void AddCountdown();
    engine::Routine CountDown();
    void GiveReward();

    engine::Action earned;
    engine::Ref<engine::GameObject> countdown;
    engine::Ref<engine::Text> secondsLeft;
    engine::Ref<engine::Transform> gauge;
};

}  // namespace host
