#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace Varnolt::Core {

// For development builds: posts each new error to the build's chat channel, with a screenshot in the message's thread.
class SlackLogger {
public:
    // Adds an entry to every later report.
    void SetupAdditionalData(std::string_view inTitle, std::string_view inContents);
    // Reports on the app object, once for each stack trace in a run. Without a channel it does nothing.
    void SendToRemote(std::string_view inCondition, std::string_view inStackTrace);
    // The routine of one report. It may outlive the logger.
    engine::Routine UploadScreenShot(std::string_view inCondition, std::string_view inStackTrace) const;

private:
    std::vector<std::int32_t> reportHashValue;
    engine::Json::Array additionalDataList;
    std::string os = "aos";
    std::optional<bool> _enabled;
};

}  // namespace Varnolt::Core
