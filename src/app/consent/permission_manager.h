#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/consent/permission_data.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"

namespace Olvane::Content {

class PermissionPopup;
class PermissionToast;

// Asks for consent to the terms of the device's region, and keeps the answers. The wording goes by the region too, not
// by the game's language.
class PermissionManager : public engine::Component {
public:
    static constexpr std::array<std::string_view, 28> EU_CODES = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

    // One that a scene holds, or else a new one that outlives the scenes.
    static engine::Ref<PermissionManager> Instance();

    // Ends at once when answers are stored, and tells the attribution service the stored choice; otherwise opens the
    // clauses.
    void OnPermission(PermissionCallback callback);
    // Opens the clauses in view mode. Closing that view reports nothing and keeps the answers as they are stored.
    void OnForcePermission(PermissionCallback callback);

    void OnPopupEnded(const PermissionAnswers& states);
    // In view mode, a clause switched on its own is stored at once, in place of its earlier answer, and the
    // attribution service is told; the other answers stay as they are. At the first start nothing is stored until
    // the popup ends.
    void KeepAnswer(const PermissionResultData& answer);
    void ClosePopup();
    void OnToastAgree(const std::vector<std::string>& text);
    void OnToastDisagree(const std::string& text);

    // Whether the player may be tracked.
    bool CheckGDPR() const;
    const engine::FontPtr& GetFont() const { return textFont; }
    const std::optional<PermissionAnswers>& GetPermissionResultData() const { return listClauseState; }

    void LoadLocalData();
    void SaveLocalData() const;
    void CreatePopup() { CreateView("Olvane/UI/Permission"); }
    void CreateCheckPopup() { CreateView("Olvane/UI/PermissionView"); }
    // Keeps the view below the notch of a tall screen.
    void PopupNotch();

private:
    void StartPermissionPopup(PermissionCallback callback, bool justView = false);
    void CreateView(std::string_view path);
    // Takes the list for the device's region, when the document has one.
    bool UseListOfRegion(const engine::Json& document);
    void ReadRegion(const engine::Json& document, bool justView);
    void EndPermission(PermissionState status);

    engine::Ref<engine::GameObject> popupSource;
    engine::Ref<engine::RectTransform> canvas, panelNotch, panelBase;
    engine::Ref<PermissionPopup> permissionPopup;
    engine::Ref<PermissionToast> permissionToast;

    std::string regionKey = "US";
    std::vector<PermissionData> listPermissionDatas;
    std::string strTitle, strAllAgree, strStart, strAgree, strDisagree, strAgainSetting, strTimeFormat;
    engine::FontPtr textFont;
    int GDPRIndex = -1;
    bool viewMode = false;

    PermissionCallback endCallback;
    std::optional<PermissionAnswers> listClauseState;
};

class GDPRActive {
public:
    // Lets the second attribution service track, or stops it.
    static void Action(bool state);
};

}  // namespace Olvane::Content
