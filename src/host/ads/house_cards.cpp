/*
 * Builds the banner strip and the two full-screen cards in code. Both cards let Sheet::Awake set
 * up the common parts, then add a picture and a line through Present. The rewarded card also runs
 * a countdown, whose end swaps the skip button for a close button and reports the reward. Skip and
 * close both go through Dismiss, which hands `closed` to the sheet.
 */
#include "host/ads/house_cards.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace host {
namespace {
using namespace engine;

constexpr float kBannerHeight = 194;
constexpr float kRewardSeconds = 5;
// The height is also the gauge's smallest width, so that it starts out as wide as it is high.
constexpr float kGaugeHeight = 48, kGaugeWidth = 700;
constexpr auto kPink = Color::Hex(0xff7fa8);

// The size is set here, before any panel is added, because AddCapsule reads it.
GameObject& AddAt(GameObject& parent, std::string name, Vector2 anchorPoint, Vector2 position, Vector2 size) {
    GameObject& child = parent.AddChild(std::move(name));
    child.GetTransform().Place(anchorPoint, position, size);
    return child;
}

GameObject& AddCapsule(GameObject& object, Color color) {
    // The border follows the height, so capsules of different heights keep their shape: 48 high
    // gives a scale of about 0.35. The object must have its size by now.
    Sheet::AddPanel(object, "panel", color).SetBorderScale(object.GetTransform().Size().y / 136);
    return object;
}

// Rocks from side to side for as long as it exists.
void Sway(Transform& target, float degrees, float seconds) {
    // One pass goes from one side to the other, so there and back takes twice `seconds`. It
    // ignores the time scale and keeps moving while the game is paused.
    Tween::Start(target, seconds,
                 [&target, degrees](float t) {
                     // Maps 0 to 1 onto -degrees to +degrees, upright at one half.
                     target.SetLocalEulerAngles({0, 0, degrees * (2 * t - 1)});
                 })
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .IgnoreTimeScale();
}
}  // namespace

// Returns the canvas and not the strip, so that hiding or destroying the result takes in
// everything.
GameObject& CreateBannerCard(bool atTop) {
    const SheetWords words = SheetWords::Load();
    GameObject& root = Sheet::CreateCanvas("banner", 0);
    // The width is read from the canvas once, when the banner is made.
    GameObject& strip = AddAt(root, "ad.banner", atTop ? anchor::kTop : anchor::kBottom, {},
                              {root.GetTransform().Size().x, kBannerHeight});
    strip.AddComponent<Image>(Color::Hex(0x6d56b4));
    Sheet::AddPicture(AddAt(strip, "picture", anchor::kLeft, {}, {1242, kBannerHeight}), "ad_banner");
    // Kept on one line, since the strip has no height for a second.
    Sheet::AddLabel(AddAt(strip, "line", anchor::kTop, {20, -22}, {760, 92}), words.adBanner, 54, Color::White())
        .SetWrapping(false);
    GameObject& tag = AddCapsule(AddAt(strip, "tag", anchor::kBottom, {20, 24}, {300, 48}), Sheet::kMist);
    Sheet::AddLabel(tag.AddChild("label"), words.houseAd, 30).GetTransform().Stretch({16, 0, 16, 0});
    return root;
}

// Call it after Sheet::Awake, which provides the title, body and words. The picture takes the body
// from 40% of its height upward and the line the 12% below, which leaves the lowest 28% for a
// countdown.
void HouseCard::Present(std::string_view sprite, std::string_view line) {
    title->SetText(words.houseAd);
    picture = AddPicture(body->AddChild("ad.picture"), sprite);
    picture->GetTransform().Stretch({0, 0.4F}, {1, 1}, {70, 0, 70, 50});
    caption = AddLabel(body->AddChild("ad.line"), line, 72);
    caption->GetTransform().Stretch({0, 0.28F}, {1, 0.4F}, {50, 0, 50, 0});
}

void InterstitialCard::Awake() {
    Sheet::Awake();
    Present("ad_stretch", words.adBreak);
    // There is no countdown here, so picture and line spread into the space Present leaves at the
    // bottom.
    picture->GetTransform().Stretch({0, 0.24F}, {1, 1}, {60, 0, 60, 50});
    caption->GetTransform().Stretch({0, 0.06F}, {1, 0.24F}, {50, 0, 50, 0});
    Sway(picture->GetTransform(), 2, 1.4F);
}

void RewardedCard::Awake() {
    Sheet::Awake();
    // A stray tap must not cost the reward.
    DestroyImmediate(header->GetTransform().Find("ad.close")->Object());
    // Removes only the button; the shade itself stays.
    DestroyImmediate(*GetTransform().Find("ad.shade")->Object().GetComponent<Button>());

    Present("ad_gift", words.adWait);
    Sway(picture->GetTransform(), 4, 0.5F);
    // Must come before the coroutine starts, as that writes to the label and the gauge made here.
    AddCountdown();
    StartCoroutine(CountDown());
}

void RewardedCard::AddCountdown() {
    countdown = body->AddChild("countdown");
    countdown->GetTransform().Stretch({0, 0}, {1, 0.28F});

    GameObject& track =
        AddCapsule(AddAt(*countdown, "track", anchor::kTop, {70, -76}, {kGaugeWidth, kGaugeHeight}), kMist);
    // Fixed at the left end of the track, so that it fills toward the right as it widens.
    gauge = AddCapsule(AddAt(track, "gauge", anchor::kLeft, {}, Vector2(kGaugeHeight)), kPink).GetTransform();
    GameObject& dial = AddCapsule(AddAt(track, "dial", anchor::kLeft, {-170, 0}, {140, 140}), kViolet);
    secondsLeft = AddLabel(dial.AddChild("ad.countdown"), "", 88, Color::White());
    secondsLeft->GetTransform().Stretch();

    GameObject& skip = AddCapsule(AddAt(*countdown, "ad.skip", anchor::kBottom, {0, 56}, {460, 112}), kMist);
    AddLabel(skip.AddChild("label"), words.adSkip, 46).GetTransform().Stretch({30, 0, 30, 0});
    // Dismissing from here never reaches `earned`, so the reward is lost.
    skip.AddComponent<Button>().onClick.Add(this, &RewardedCard::Dismiss);
}

Routine RewardedCard::CountDown() {
    // Unscaled time keeps the countdown going while the game's own time stands still.
    for (float left = kRewardSeconds; left > 0; left -= Time::UnscaledDeltaTime()) {
        // Rounding up shows 5 for the whole first second and 1 for the last; 0 never appears.
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        // The gauge grows as time runs out: 48 wide at 5 seconds left, 374 at 2.5, and close to
        // 700 at the end.
        gauge->SetSizeDelta({std::lerp(kGaugeWidth, kGaugeHeight, left / kRewardSeconds), kGaugeHeight});
        co_yield NextFrame{};
    }
    GiveReward();
}

void RewardedCard::GiveReward() {
    // Takes the skip button away too, so it cannot be pressed once the reward is given.
    countdown->SetActive(false);
    caption->SetText(words.adReward);
    picture->SetSprite(Resources::LoadSprite("Host/ad_gift_1"));
    // Starts a little small so that the new picture pops up to full size. Only the scale is
    // touched, so the swaying goes on.
    picture->GetTransform().SetLocalScale(Vector3(0.8F));
    Tween::Scale(picture->GetTransform(), Vector3(1), 0.3F).SetEase(Ease::OutBack).IgnoreTimeScale();

    GameObject& close = AddRoundButton(*body, "close", [this] { Dismiss(); });
    close.GetComponent<Image>()->SetSprite(Resources::LoadSprite("Host/ad_take"));
    close.GetTransform().Place({0.5F, 0.15F}, {0, -84}, {260, 273});
    // Comes last, so the card is complete and can be closed by the time listeners hear of the
    // reward.
    earned();
}

}  // namespace host
