#pragma once

#include "engine/platform/gallery.h"
#include "host/phone/switched_permissions.h"

namespace host {

// The gallery is the pictures folder, and an album a folder in it.
class FolderGallery : public engine::Gallery {
public:
    FolderGallery(std::string folder, std::shared_ptr<SwitchedPermissions> permissions)
        : folder(std::move(folder)), permissions(std::move(permissions)) {}

    Permission CheckPermission(Access access) const override;
    Permission RequestPermission(Access access) override;
    void PickImage(PickCallback callback, std::string_view title, std::string_view type) override;
    void SaveImage(std::string_view bytes, std::string_view album, std::string_view fileName,
                   const SaveCallback& callback) override;
    std::vector<std::string> ImagePaths(Volume volume) const override;

    // Whether the picker is open, and a way to answer it in the player's place.
    bool IsPicking() const;
    void AnswerPick(std::optional<std::string> path);

private:
    std::string folder;
    std::shared_ptr<SwitchedPermissions> permissions;
};

}  // namespace host
