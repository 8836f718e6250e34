/*
 * Fills a fixed set of rows with consent clauses and hands the answers to a callback. InitPopup
 * binds the rows and records those in use in liveItems, which the toggle check, the agree-all path
 * and the final collection all walk. Both ways of ending meet in EndedAndReturnState, at once from
 * AgreeStart and after a short wait from AllAgree.
 */
#include "app/consent/permission_popup.h"

#include <algorithm>

#include "app/consent/permission_manager.h"

namespace Olvane::Content {
namespace {

constexpr std::size_t kRowsInView = 3;

void Show(engine::Text& label, const std::string& wording) {
    label.SetText(wording);
    label.SetFont(PermissionManager::Instance()->GetFont());
}

}  // namespace

void PermissionPopup::InitPopup(const std::string& strTitle, const std::string& strAllAgree,
                                const std::string& strStart, const std::vector<PermissionData>& permissionDatas,
                                EndedCallback callback) {
    liveItems.clear();
    Show(*textTitle, strTitle);
    Show(*textAllAgree, strAllAgree);
    if (textStart) Show(*textStart, strStart);
    Object().SetActive(true);
    endedCallback = std::move(callback);
    // With 5 rows and 3 clauses, rows 0 to 2 are filled and join liveItems, while rows 3 and 4 are
    // hidden.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < permissionDatas.size()) {
            items[i]->InitItem(permissionDatas[i], engine::WhileAlive(this, [this] { UpdateToggle(); }));
            liveItems.push_back(items[i]);
        } else {
            items[i]->Object().SetActive(false);
        }
    }
    // Scrolling is on from the fourth clause; three or fewer leave it off.
    scroll->SetEnabled(permissionDatas.size() > kRowsInView);
}

void PermissionPopup::UpdateToggle() {
    // all_of is true for an empty list, so with no live rows the button is enabled.
    const bool confirmed = std::ranges::all_of(liveItems, [](const auto& item) { return item->ConfirmItem(); });
    startButton->SetEnabled(confirmed);
    startButton->SetInteractable(confirmed);
}

void PermissionPopup::AgreeStart() {
    if (!isEnded) EndedAndReturnState();
}

void PermissionPopup::AllAgree() {
    if (isEnded) return;
    std::vector<std::string> optionalClauses;
    for (const auto& item : liveItems) {
        item->OnCheck();
        // Compulsory clauses are checked like the others but left out of the list given to
        // OnToastAgree.
        if (const PermissionData& clause = item->GetPermissionData(); !clause.compulsory)
            optionalClauses.push_back(clause.text);
    }
    PermissionManager::Instance()->OnToastAgree(optionalClauses);
    StartCoroutine(DelayEndedReturn());
    // From here on both buttons do nothing, so a press during the wait cannot call the callback a
    // second time.
    isEnded = true;
}

engine::Routine PermissionPopup::DelayEndedReturn() {
    co_yield engine::Seconds{0.1};
    EndedAndReturnState();
}

void PermissionPopup::EndedAndReturnState() {
    PermissionAnswers answers;
    for (const auto& item : liveItems) answers.push_back({item->GetPermissionData().pageIndex, item->CheckState()});
    // Calling an empty std::function would throw.
    if (endedCallback) endedCallback(answers);
}

}  // namespace Olvane::Content
