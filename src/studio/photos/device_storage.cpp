/*
 * Holds the permission, settings, screenshot and gallery steps that the photo components share.
 * Ask is a routine that callers yield on, and it does not hand back the answer, so they check
 * IsGranted afterwards. Failures end in the log instead of reaching the caller.
 */
#include "studio/photos/device_storage.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/gallery.h"
#include "engine/platform/intents.h"
#include "engine/platform/permissions.h"
#include "engine/platform/services.h"

namespace GameStudio::storage {
using namespace engine;

namespace {

std::string LocalTimeStamp() {
    const auto now = Time::LocalNow();
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(now - midnight);
    // The zero padding keeps the parts at a fixed width, so names sort by time; 9:05:03 ends the
    // stamp with 090503.
    return Format("{:04}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                  clock.seconds().count());
}

bool IsPictureName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension();
    // Lower case lets "A.JPG" pass as ".jpg". The parameter is unsigned because std::tolower is
    // undefined for negative values other than EOF.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

bool IsGranted(std::string_view permission) {
    return Service<Permissions>().IsGranted(permission);
}

Routine Ask(std::string_view permission) {
    // Long enough for the phone's question to take the focus.
    constexpr double kQuestionDelay = 0.2;
    if (IsGranted(permission)) co_return;
    Service<Permissions>().Request(permission);
    // Without this wait the app could still have the focus, and UntilFocused would end before the
    // question is seen.
    co_yield Seconds{kQuestionDelay};
    co_yield UntilFocused();
}

Routine UntilFocused() {
    while (!Application::IsFocused()) co_yield NextFrame{};
}

void OpenAppSetting() {
    RunLogged([] { Service<Intents>().OpenAppSettings(); });
}

void WriteScreenshot(std::string_view bytes, std::string_view extension, const Action& written) {
    // Both ".png" and "png" are accepted, since the path below adds its own dot.
    if (extension.starts_with('.')) extension.remove_prefix(1);
    const std::string path = Format("{}/DCIM/Screenshots/{}_{}.{}", Service<Device>().storageRoot,
                                    Application::ProductName(), LocalTimeStamp(), extension);
    if (!files::Write(path, bytes)) return Log::Error("The picture cannot be written to " + path);
    if (written) written();
    Service<Intents>().SendBroadcast({"android.intent.action.MEDIA_SCANNER_SCAN_FILE", "file://" + path});
}

std::vector<std::string> GetAllGalleryImagePaths() {
    std::vector<std::string> found;
    // The list lives outside the lambda, so the paths found before a failure are still returned.
    RunLogged([&found] {
        for (const auto volume : {Gallery::Volume::External, Gallery::Volume::Internal}) {
            for (const std::string& path : Service<Gallery>().ImagePaths(volume)) {
                if (IsPictureName(path)) found.push_back("file:///" + path);
            }
        }
    });
    return found;
}

}  // namespace GameStudio::storage
