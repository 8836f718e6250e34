/*
 * Opens the two panels about tracking permission directly, without the scenes around them, and
 * checks when their callbacks run. The simulated phone supplies the permission status and records
 * the system screens that the app asks for.
 */
#include "app/consent/idfa_manager.h"
#include "app/consent/reward_att_popup.h"
#include "support/engine_test.h"

namespace {

using namespace Olvane::Platform::Permission;
using engine::TrackingStatus;

using TrackingPanels = EngineTest;

TEST_F(TrackingPanels, TheExplanationClosesWithoutAnsweringForThePlayer) {
    phone.device->tracking = TrackingStatus::Denied;
    auto& manager = Spawn<IDFAManager>();
    manager.mainPanel = Spawn<IDFAMainPanel>();
    // Hidden first, so that the panel being active below is the work of OpenIDFA.
    manager.mainPanel->ActivePanel(false);

    // Closing the explanation must neither call back nor change the status, which stays at Denied.
    manager.OpenIDFA([](TrackingStatus) { ADD_FAILURE() << "nobody was asked"; });
    EXPECT_TRUE(manager.mainPanel->Object().ActiveSelf());
    manager.mainPanel->OnClickedOK();
    EXPECT_FALSE(manager.mainPanel->Object().ActiveSelf());
    EXPECT_EQ(IDFAManager::GetNowIDFAStatus(), TrackingStatus::Denied);
}

TEST_F(TrackingPanels, TheHintCallsBackWhenClosedButNotWhenItLeadsToTheSettings) {
    auto& hint = Spawn<RewardAttPopup>();
    hint.OnClose();  // never opened, so there is nobody to call
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    hint.OpenPopup(count);
    EXPECT_TRUE(hint.Object().ActiveSelf());
    hint.OnToSetting();
    EXPECT_FALSE(hint.Object().ActiveSelf());
    EXPECT_EQ(calls, 0);
    // Stops here if nothing was opened, because the next line reads the first entry.
    ASSERT_EQ(phone.intents->activities.size(), 1);
    EXPECT_EQ(phone.intents->activities[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");

    // The same callback is given again; the count of 1 therefore comes from OnClose alone.
    hint.OpenPopup(count);
    hint.OnClose();
    EXPECT_FALSE(hint.Object().ActiveSelf());
    EXPECT_EQ(calls, 1);
}

}  // namespace
