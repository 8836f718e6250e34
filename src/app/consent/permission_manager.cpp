/*
 * Picks the clause list for the device's region, shows it in a popup, stores the answers and tells
 * the attribution service whether tracking is allowed. There are two ways in: OnPermission opens
 * the popup only when no answers can be read, while OnForcePermission opens it in view mode. Both
 * pass through StartPermissionPopup, which creates the view, reads the region's wording and hands
 * the clauses to the popup. Its answers come back through OnPopupEnded, and single changes in view
 * mode through KeepAnswer.
 */
#include "app/consent/permission_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/consent/permission_popup.h"
#include "app/consent/permission_toast.h"
#include "engine/assets/resources.h"
#include "engine/base/culture.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"

namespace Olvane::Content {
namespace {

constexpr std::string_view kAnswersKey = "PermissionSaveData";
constexpr double kToastOutlivesPopupSeconds = 5;
constexpr float kTallScreenRatio = 1.78F;
// Used for both the base and the notch panel, which have to agree on it.
constexpr float kNotchHeight = 200;

// The region's own list comes first, then the shared EU list, then the US one. With only EU and US
// lists in the document, "DE" gives "EU" and "JP" gives "US".
std::optional<std::string> ChooseList(const engine::Json& document, const std::string& region) {
    if (document.Has(region)) return region;
    if (std::ranges::count(PermissionManager::EU_CODES, region) > 0 && document.Has("EU")) return "EU";
    if (document.Has("US")) return "US";
    return std::nullopt;
}

// "hh" is the hour on the 12-hour clock.
std::string FormatNow(std::string pattern) {
    namespace chrono = std::chrono;
    const auto now = engine::Time::LocalNow();
    const auto midnight = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(now - midnight);
    const std::pair<std::string_view, long> fields[] = {
        {"yyyy", static_cast<int>(date.year())},
        {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())},
        {"hh", chrono::make12(time.hours()).count()},
        {"mm", time.minutes().count()},
        {"ss", time.seconds().count()},
    };
    // Case matters: "MM" is the month and "mm" the minutes. Values are padded with zeros to the
    // length of their letters, so July gives "07" and 15 o'clock gives "03".
    for (const auto& [letters, value] : fields) {
        pattern = engine::ReplaceAll(pattern, letters, engine::Format("{:0{}}", value, letters.size()));
    }
    return pattern;
}

}  // namespace

engine::Ref<PermissionManager> PermissionManager::Instance() {
    auto& inst = engine::Static<engine::Ref<PermissionManager>>();
    if (!inst) inst = engine::FindObjectOfType<PermissionManager>();
    if (!inst) {
        inst = engine::GameObject::Create("PermissionManager").AddComponent<PermissionManager>();
        engine::DontDestroyOnLoad(inst->Object());
    }
    return inst;
}

void PermissionManager::OnPermission(PermissionCallback callback) {
    LoadLocalData();
    // Missing and unreadable answers look the same here, and both open the popup.
    if (!listClauseState) return StartPermissionPopup(std::move(callback));
    // The attribution service is told the stored choice at every start, not only when it is made.
    const auto document = engine::Json::Parse(PermissionJson::permissionJsonData());
    // The region has to be chosen before CheckGDPR is asked, as that reads the regionKey and
    // GDPRIndex set by UseListOfRegion.
    if (document && UseListOfRegion(*document)) {
        GDPRActive::Action(CheckGDPR());
    } else {
        engine::Log::WarningOnce(
            "PermissionManager.OnPermission",
            engine::Format("[PermissionManager.OnPermission] Olvane/PermissionJson has no readable "
                           "list for the region {}: the tracking is not told the stored choice",
                           engine::Service<engine::Device>().region));
    }
    if (callback) callback(PermissionState::PermissionEnded);
}

void PermissionManager::OnForcePermission(PermissionCallback callback) {
    // Empties only the answers in memory; the stored text is left alone.
    if (listClauseState) listClauseState->clear();
    StartPermissionPopup(std::move(callback), true);
}

void PermissionManager::StartPermissionPopup(PermissionCallback callback, bool justView) {
    endCallback = std::move(callback);
    viewMode = justView;
    // ReadRegion appends, so clauses from an earlier opening would otherwise show twice.
    listPermissionDatas.clear();
    justView ? CreateCheckPopup() : CreatePopup();
    PopupNotch();

    engine::Log::Info(engine::Service<engine::Device>().region);
    const auto document = engine::Json::Parse(PermissionJson::permissionJsonData());
    if (!document) return EndPermission(PermissionState::PermissionLoadError);
    if (!UseListOfRegion(*document)) return EndPermission(PermissionState::PermissionJsonNotFound);
    ReadRegion(*document, justView);

    // Comes after ReadRegion, which fills the wording and the clauses. The lambda holds a bare
    // `this`, so WhileAlive ties it to the life of this component.
    permissionPopup->InitPopup(
        strTitle, strAllAgree, strStart, listPermissionDatas,
        engine::WhileAlive(this, [this](const PermissionAnswers& states) { OnPopupEnded(states); }));
    // Only view mode listens for the close click.
    if (justView) permissionPopup->OnClickCloseEvent.Add(this, &PermissionManager::ClosePopup);
    panelNotch->Object().SetActive(true);
}

bool PermissionManager::UseListOfRegion(const engine::Json& document) {
    const auto listKey = ChooseList(document, engine::Service<engine::Device>().region);
    if (!listKey) return false;
    regionKey = *listKey;
    // The id of the clause whose answer decides on tracking in the EU.
    GDPRIndex = document["EU_GDPR"].AsInt();
    return true;
}

void PermissionManager::ReadRegion(const engine::Json& document, bool justView) {
    // The wording lies beside the list under a key of its own, such as "EU_Text" for "EU".
    const engine::Json& wording = document[regionKey + "_Text"];
    strTitle = wording["Title"].AsString();
    strAllAgree = wording[justView ? "Continue" : "AllAgree"].AsString();
    strStart = wording["Start"].AsString();
    strAgree = wording["Agree"].AsString();
    strDisagree = wording["Disagree"].AsString();
    strAgainSetting = wording["AgainSetting"].AsString();
    strTimeFormat = wording["TimeFormat"].AsString();
    textFont = engine::Resources::LoadFont("Olvane/Font/" + wording["FontName"].AsString());
    for (const engine::Json& clause : document[regionKey].Items()) {
        // "Page" becomes the pageIndex under which the clause's answer is stored, so changing it
        // in the document detaches answers already stored.
        listPermissionDatas.push_back({clause["Url"].AsString(), clause["Page"].AsInt(),
                                       clause[justView ? "TextView" : "Text"].AsString(),
                                       clause["compulsory"].AsBool()});
    }
}

void PermissionManager::CreateView(std::string_view path) {
    const engine::Template* source = engine::Resources::LoadTemplate(path);
    if (!source) throw std::runtime_error(engine::Format("there is no template '{}'", path));
    popupSource = engine::Instantiate(*source, &GetTransform());
    canvas = popupSource->GetTransform();
    // Both templates have to keep these child names, since the view is wired up by path.
    panelBase = canvas->Find("Base");
    panelNotch = canvas->Find("Notch");
    permissionPopup = canvas->Find("Base/Popup")->Object().GetComponent<PermissionPopup>();
    permissionToast = canvas->Find("Base/Toast")->Object().GetComponent<PermissionToast>();
}

void PermissionManager::PopupNotch() {
    const engine::Vector2 screen = engine::Screen::Size();
    // A screen of 1080 by 1920 has a ratio just under 1.78 and is left as it is; 1080 by 2340
    // gives about 2.17 and is adjusted.
    if (screen.y / screen.x <= kTallScreenRatio) return;
    panelBase->SetOffsets(panelBase->OffsetMin(), {panelBase->OffsetMax().x, -kNotchHeight});
    panelNotch->SetOffsets({panelNotch->OffsetMin().x, canvas->Size().y - kNotchHeight}, panelNotch->OffsetMax());
}

void PermissionManager::OnPopupEnded(const PermissionAnswers& states) {
    // A copy of the reference, because the callback below may open another view and replace
    // popupSource; the timer must destroy this one.
    const engine::Ref<engine::GameObject> view = popupSource;
    // Only the popup and the notch panel are hidden. The toast belongs to the same view and stays
    // visible until the timer destroys it.
    permissionPopup->Object().SetActive(false);
    panelNotch->Object().SetActive(false);
    // The answers have to be in place before they are saved and before CheckGDPR reads them. The
    // caller hears last, when the choice is stored and the attribution service has been told.
    listClauseState = states;
    SaveLocalData();
    GDPRActive::Action(CheckGDPR());
    EndPermission(PermissionState::PermissionSuccessed);
    Invoke(
        [view] {
            // The view may have been destroyed before the time is up.
            if (view) engine::Destroy(*view);
        },
        kToastOutlivesPopupSeconds);
}

// Starts from the stored answers, as OnForcePermission has emptied those in memory. With
// "175;True;176;False;" stored, agreeing to 176 leaves "175;True;176;True;".
void PermissionManager::KeepAnswer(const PermissionResultData& answer) {
    if (!viewMode) return;
    // Before the first answers the clauses are asked for again at the next start, so there is nothing to change yet.
    std::optional<PermissionAnswers> stored = ReadAnswers(engine::Preferences().GetString(kAnswersKey));
    if (!stored) return;
    const auto known = std::ranges::find(*stored, answer.clauseId, &PermissionResultData::clauseId);
    if (known == stored->end()) {
        // A clause without a stored answer, such as one added to the document later, is appended.
        stored->push_back(answer);
    } else {
        known->isAgree = answer.isAgree;
    }
    listClauseState = std::move(stored);
    SaveLocalData();
    GDPRActive::Action(CheckGDPR());
}

void PermissionManager::EndPermission(PermissionState status) {
    // The callback is taken out before it runs, so it is called once at most, and a popup that it
    // opens can set a new endCallback without losing it.
    if (const PermissionCallback callback = std::exchange(endCallback, nullptr)) callback(status);
}

void PermissionManager::ClosePopup() {
    if (popupSource) engine::Destroy(*popupSource);
}

void PermissionManager::LoadLocalData() {
    listClauseState = ReadAnswers(engine::Preferences().GetString(kAnswersKey));
}

void PermissionManager::SaveLocalData() const {
    // Without answers the stored text is left untouched, not overwritten with an empty one.
    if (!listClauseState) return;
    engine::Preferences().SetString(kAnswersKey, WriteAnswers(*listClauseState));
    engine::Preferences().Flush();
}

// Without answers the result is no. Under a list other than the EU one, having answers is enough,
// whatever they say. Under the EU list the clause GDPRIndex must be among them and agreed to: with
// GDPRIndex 176, "175;True;176;False;" gives false.
bool PermissionManager::CheckGDPR() const {
    if (!listClauseState) return false;
    if (regionKey != "EU") return true;
    const auto answer = std::ranges::find(*listClauseState, GDPRIndex, &PermissionResultData::clauseId);
    return answer != listClauseState->end() && answer->isAgree;
}

// Several clauses get a line each, with the time on a line below; a single clause is followed by
// the time directly, so any space between them has to come from the wording.
void PermissionManager::OnToastAgree(const std::vector<std::string>& text) {
    std::string message;
    for (const std::string& clause : text)
        message += engine::ReplaceAll(strAgree, "{0}", clause) + (text.size() > 1 ? "\n" : "");
    permissionToast->OnToast(message + FormatNow(strTimeFormat) + "\n" + strAgainSetting);
}

void PermissionManager::OnToastDisagree(const std::string& text) {
    permissionToast->OnToast(engine::ReplaceAll(strDisagree, "{0}", text));
}

void GDPRActive::Action(bool state) {
    engine::Service<engine::SecondAttribution>().SetTracking(state);
}

}  // namespace Olvane::Content
