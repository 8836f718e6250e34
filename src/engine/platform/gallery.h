#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/describe.h"
#include "engine/platform/services.h"

namespace engine {

class Texture;

class FileNotFoundError : public std::runtime_error {
public:
    explicit FileNotFoundError(const std::string& path) : std::runtime_error("File not found: " + path) {}
};

// The phone's pictures. Wrap callbacks in WhileAlive: the player may answer after the asker is gone.
class Gallery {
public:
    enum class Access { Read, Write };
    enum class Permission { Denied, Granted, ShouldAsk };
    ENGINE_NESTED_ENUM(Permission, Denied, Granted, ShouldAsk)
    // The shared storage, and the phone's own.
    enum class Volume { External, Internal };

    // No path when the player cancelled.
    using PickCallback = std::function<void(std::optional<std::string> path)>;
    // The path is empty after a failure.
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    virtual ~Gallery() = default;

    virtual Permission CheckPermission(Access access) const = 0;
    virtual Permission RequestPermission(Access access) = 0;

    // Opens the picker and answers in a later frame. A pick that is still open is cancelled by the next.
    virtual void PickImage(PickCallback callback, std::string_view title = "", std::string_view type = "image/*") = 0;

    // Stores encoded bytes as a new picture; an earlier one of that name stays. Answers before it returns.
    virtual void SaveImage(std::string_view bytes, std::string_view album, std::string_view fileName,
                           const SaveCallback& callback) = 0;

    // The path of every picture that the phone knows of.
    virtual std::vector<std::string> ImagePaths(Volume volume) const = 0;

    // Upright, and no larger than a texture can be. None for a file that is no picture; throws FileNotFoundError for
    // one that is missing. The path is one that the gallery handed out.
    static std::shared_ptr<Texture> LoadImageAtPath(const std::string& path);

    // A gallery's path is text that a stored document can hold. A file's name need not be UTF-8, so such a path is
    // handed out marked and escaped; every other path is the file's own.
    static std::string PathText(const std::string& filePath);
    static std::string FilePath(std::string_view pathText);
};

}  // namespace engine
