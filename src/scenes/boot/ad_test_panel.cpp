/*
 * Builds the developers' panel for trying out ads: a dialog with a grid of buttons above a
 * scrolling log. BuildAdTestPanel puts an AdTestUI on the root, ties each button in the table to
 * one of its methods, and hands it the text that serves as its log. AddAdTestTemplate registers
 * that builder under the path AdTestUI itself declares.
 */
#include "ads/ad_manager.h"
#include "ads/components/ad_test_ui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/boot/boot.h"
#include "scenes/theme.h"

namespace scenes {
namespace {
using Varnolt::Ads::AdManager;
using Varnolt::Ads::AdTestUI;

// The handler is a member pointer, so the table can be constant; the panel it acts on is supplied
// when the buttons are built.
struct Control {
    const char* name;
    const char* label;
    Color color;
    void (AdTestUI::*handler)();
};

// Two to a row. Only developers see them, so they are not translated.
constexpr Control kControls[] = {
    {"adtest.show_banner", "Show banner", color::kMint, &AdTestUI::OnShowBanner},
    {"adtest.hide_banner", "Hide banner", color::kMint, &AdTestUI::OnHideBanner},
    {"adtest.interstitial", "Interstitial", color::kPink, &AdTestUI::OnShowInterstitial},
    {"adtest.rewarded", "Rewarded", color::kPink, &AdTestUI::OnShowRewardVideo},
    {"adtest.clear", "Clear log", color::kLilac, &AdTestUI::OnClearLog},
    {"adtest.close", "Close", color::kCoral, &AdTestUI::OnClose},
};

// Hiding a banner destroys it, and before the studio there is none, so there would be nothing to show.
void LoadBanner() {
    AdManager::LoadBanner(AdManager::BannerPosiiton::TOP);
}

engine::Text& AddLogView(GameObject& body) {
    // The 540 makes room for the buttons: the last of three rows starts 360 down and is 140 high,
    // so it ends at 500, with 40 to spare.
    GameObject& paper = AddPanel(body, "paper", Fill({40, 40, 40, 540}), color::kMist, 32).Object();
    GameObject& lines = AddScrollView(paper, "adtest.lines", Fill(24)).content->Object();
    auto& column = lines.AddComponent<engine::VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
    auto& log = AddNode(lines, "adtest.log").AddComponent<engine::Text>("", 32, color::kInk);
    log.SetAlignment(anchor::kTopLeft);
    return log;
}

void BuildAdTestPanel(GameObject& root) {
    root.AddComponent<engine::Canvas>(order::kDevelopment).FitToScreen();
    auto& panel = root.AddComponent<AdTestUI>();
    const Dialog dialog = AddDialog(root, {1100, 1560});
    dialog.title.SetText("Ad test");

    for (int i = 0; const Control& control : kControls) {
        // Whole-number division comes first: i = 3 gives column 1 and row 1, so the place is (255,
        // -200).
        const Vector2 place(i % 2 == 0 ? -255 : 255, -40 - i / 2 * 160);
        auto& button = AddPillButton(dialog.body, control.name, At(anchor::kTop, place, {480, 140}), "", control.color);
        button.Object().GetComponentInChildren<engine::Text>()->SetText(control.label);
        // Recognised by its handler, so renaming the button changes nothing. The load is added
        // ahead of the handler that shows the banner.
        if (control.handler == &AdTestUI::OnShowBanner) button.onClick.Add(&panel, LoadBanner);
        button.onClick.Add(&panel, control.handler);
        ++i;
    }
    panel._log = AddLogView(dialog.body);
}

}  // namespace

void AddAdTestTemplate(engine::Catalog& catalog) {
    catalog.templates[AdTestUI::kTemplatePath] = {"AdTestUI", BuildAdTestPanel};
}

}  // namespace scenes
