/*
 * Reads and writes whole files in the app's persistent folder, with separate flags for encoding
 * the name and the content. Save and Load handle the content's encoding around SaveBytes and
 * LoadBytes, and each path comes from PathOf. A file has to be loaded with the flags it was saved
 * with.
 */
#include "app/user/file_save_util.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace Varnolt::Core {
namespace {
using engine::Format;
using engine::Log;

// The messages say in Korean that the file name, or the data to save, is empty.
constexpr std::string_view kNoNameToSave = "[Varnolt.Core.FileSaveUtil.Save] 파일명이 비어있습니다.";
constexpr std::string_view kNothingToSave = "[Varnolt.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.";
constexpr std::string_view kNoNameToLoad = "[Varnolt.Core.FileSaveUtil.Load] 파일명이 비어있습니다.";

std::string EncodedIf(bool encode, std::string_view text) {
    return encode ? ExtensionMethod::EncodeToBase64(text) : std::string(text);
}

std::string PathOf(std::string_view fileName, bool useEncodeFileName) {
    return Format("{}/{}", engine::Application::PersistentDataPath(), EncodedIf(useEncodeFileName, fileName));
}
}  // namespace

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    // Empty data is only warned about and still goes on to be written. For an empty name SaveBytes
    // logs the error, so the warning is left out.
    if (!fileName.empty() && data.empty()) Log::Warning(kNothingToSave);
    return SaveBytes(fileName, EncodedIf(useEncodeData, data), useEncodeFileName);
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes, bool useEncodeFileName) {
    if (fileName.empty()) {
        Log::Error(kNoNameToSave);
    } else if (!bytes) {
        // Only absent bytes are refused; an empty view is written.
        Log::Warning(kNothingToSave);
    } else if (engine::files::Write(PathOf(fileName, useEncodeFileName), *bytes)) {
        return true;
    } else {
        Log::Error(Format("The file {} could not be written", fileName));
    }
    return false;
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    const auto bytes = LoadBytes(fileName, useEncodeFileName);
    if (!bytes) {
        // LoadBytes gives nothing both for a missing file and for an unreadable one. Only a file
        // that exists is moved.
        if (!fileName.empty() && engine::files::Exists(PathOf(fileName, useEncodeFileName))) {
            SetAside(fileName, useEncodeFileName);
        }
        return "";
    }
    try {
        return useEncodeData ? ExtensionMethod::DecodeFromBase64(*bytes) : *bytes;
    } catch (const std::invalid_argument&) {
        // The bytes were read but did not decode. Without encoding there is no such check, and the
        // content is returned as it is.
        SetAside(fileName, useEncodeFileName);
        return "";
    }
}

std::optional<std::string> FileSaveUtil::LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    if (!fileName.empty()) return engine::files::Read(PathOf(fileName, useEncodeFileName));
    Log::Error(kNoNameToLoad);
    return std::nullopt;
}

void FileSaveUtil::SetAside(std::string_view fileName, bool useEncodeFileName) {
    const bool moved = engine::files::SetAside(PathOf(fileName, useEncodeFileName));
    // A failed move shows only in this warning; the caller is not told.
    Log::Warning(Format("The file {} is damaged and {} set aside", fileName, moved ? "was" : "could not be"));
}

}  // namespace Varnolt::Core
