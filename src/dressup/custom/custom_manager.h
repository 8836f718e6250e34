#pragma once

#include <string>

#include "ads/ads_helper.h"
#include "app/popups/callback_result.h"
#include "dressup/doll/character.h"

// The customisation screen: it puts one saved slot on its doll, and saves, leaves or resets.
class CustomManager : public engine::Component {
public:
    static engine::Ref<CustomManager> Instance();
    // The slot to edit. The studio sets it before it opens this screen.
    static int CustomIndex();
    static void SetCustomIndex(int index);

    engine::Ref<Character> targetCharacter;
    // After Wear and after a reset, which the outfit's own event does not tell of.
    engine::Event<> OnOutfitChanged;

    Character& TargetCharacter() const { return *targetCharacter; }
    void Wear(std::string_view partKey, int code);

    // Runs the action after an interstitial chance, if the screen is still there. Once the player is leaving it runs at
    // once, since a new ad request would take the place of the one that ends in the scene change.
    void AfterAdChance(Varnolt::Tidepost::Ads::AdsHelper::Interstitial::EPlacement placement,
                       const std::string& chanceKey, engine::Action action);

    void Save();
    void OnClickExit();
    void OnClickResetCharacter();

    void SaveCallback(CallbackResult result);
    void ExitCallback(CallbackResult result);
    void ResetCharacterCallback(CallbackResult result);
    void EndGameCallback(CallbackResult result);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class Stage { Editing, WaitingForAd, Left };

    // False when the player is leaving already.
    bool BeginLeaving();
    void Leave();
    void StoreSlot();

    Stage stage = Stage::Editing;
    bool hasSaved = false;
};

// Behind the studio's add button: makes a new slot the one to edit.
class CharacterAdder : public engine::Component {
public:
    void AddCharacter();
};
