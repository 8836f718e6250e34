#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Olvane::Content {

enum class PermissionState { PermissionSuccessed, PermissionJsonNotFound, PermissionLoadError, PermissionEnded };

// One clause.
struct PermissionData {
    std::string pageUrl;
    int pageIndex = 0;  // the clause's id
    std::string text;
    bool compulsory = false;
};

// The answer to one clause.
struct PermissionResultData {
    int clauseId = 0;
    bool isAgree = false;

    bool operator==(const PermissionResultData&) const = default;
};

using PermissionAnswers = std::vector<PermissionResultData>;
using PermissionCallback = std::function<void(PermissionState)>;

// The stored form: "175;True;176;False;".
std::string WriteAnswers(const PermissionAnswers& answers);
// Nothing when no answers were stored, or one of them cannot be read.
std::optional<PermissionAnswers> ReadAnswers(std::string_view stored);

class PermissionJson {
public:
    // The clauses and the wording of every region, with the pages on the web site that the settings name.
    static std::string permissionJsonData();
};

}  // namespace Olvane::Content
