#include "app/framework/slack_logger.h"

#include <algorithm>

#include "app/framework/app.h"
#include "app/framework/build_setting.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/web.h"
#include "engine/render/read_back.h"

namespace Varnolt::Core {
namespace {
using BuildTools::BuildSetting;
using engine::Application;
using engine::Format;
using engine::Json;
using engine::WebRequest;

constexpr double kSecondsBeforeUpload = 2;

Json Attachment(std::string_view color, std::string_view title, std::string_view text) {
    return Json::Object{{"color", color}, {"title", title}, {"text", text}};
}

// Every call begins with the token, and names its sender after the fields given.
std::vector<engine::FormField> Form(std::vector<engine::FormField> fields) {
    fields.insert(fields.begin(), {"token", BuildSetting::SLACK_TOKEN()});
    fields.push_back({"icon_emoji", Format(":{}:", BuildSetting::CODE())});
    fields.push_back({"username", Application::ProductName()});
    return fields;
}

WebRequest Call(std::string_view method, std::vector<engine::FormField> form) {
    return engine::Service<engine::Web>().Post(Format("{}/{}", BuildSetting::SLACK_API(), method), std::move(form));
}

WebRequest PostMessage(const std::string& text, const std::string& attachments) {
    return Call("chat.postMessage",
                Form({{"channel", BuildSetting::SLACK()}, {"text", text}, {"attachments", attachments}}));
}

WebRequest UploadPicture(const std::string& thread, std::string png) {
    auto form = Form({{"thread_ts", thread}, {"channels", BuildSetting::SLACK()}});
    form.push_back({"file", std::move(png), "screenshot.png", "image/png"});
    return Call("files.upload", std::move(form));
}

// It logs only plain lines, or a report would report itself.
engine::Routine Report(std::string text, std::string attachments) {
    const WebRequest message = PostMessage(text, attachments);
    while (!message->isDone) co_yield engine::NextFrame{};
    engine::Log::Info(message->text.empty() ? "ERROR" : message->text);
    if (!message->error.empty() || message->text.empty()) co_return;
    const std::string thread = Json::Parse(message->text).value_or(Json())["ts"].AsString();
    co_yield engine::EndOfFrame{};

    engine::Bitmap screen = engine::ReadScreen();
    for (engine::Color32& pixel : screen.pixels) pixel.a = 255;
    co_yield engine::EndOfFrame{};

    const std::string path = Application::PersistentDataPath() + "/screen_shot.png";
    if (!engine::files::Write(path, engine::EncodePng(screen))) co_return;
    screen = {};
    co_yield engine::Seconds{kSecondsBeforeUpload};

    auto png = engine::files::Read(path);
    if (!png) co_return;
    const WebRequest upload = UploadPicture(thread, std::move(*png));
    while (!upload->isDone) co_yield engine::NextFrame{};
}
}  // namespace

void SlackLogger::SetupAdditionalData(std::string_view inTitle, std::string_view inContents) {
    additionalDataList.push_back(Attachment("5040ff", inTitle, inContents));
}

void SlackLogger::SendToRemote(std::string_view inCondition, std::string_view inStackTrace) {
    if (!_enabled) _enabled = !BuildSetting::SLACK().empty();
    if (!*_enabled) return;
    const auto hash = static_cast<std::int32_t>(std::hash<std::string_view>{}(inStackTrace));
    if (std::ranges::find(reportHashValue, hash) != reportHashValue.end()) return;
    reportHashValue.push_back(hash);
    App::Coroutine(UploadScreenShot(inCondition, inStackTrace));
}

engine::Routine SlackLogger::UploadScreenShot(std::string_view inCondition, std::string_view inStackTrace) const {
    Json::Array attachments{Attachment("ff5040", "Exception type", inCondition),
                            Attachment("50ff40", "Callstack", inStackTrace)};
    attachments.insert(attachments.end(), additionalDataList.begin(), additionalDataList.end());
    return Report(Format("Exception Occured : {} v{} {}", os, Application::Version(), Application::ProductName()),
                  Json(std::move(attachments)).Dump());
}

}  // namespace Varnolt::Core
