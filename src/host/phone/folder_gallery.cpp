#include "host/phone/folder_gallery.h"

#include "engine/base/main_thread.h"
#include "host/phone/picture_files.h"

namespace host {
namespace fs = std::filesystem;
namespace {

struct OpenPick {
    engine::Gallery::PickCallback callback;
};

std::string_view PermissionFor(engine::Gallery::Access access) {
    return access == engine::Gallery::Access::Read ? engine::Permissions::kReadStorage
                                                   : engine::Permissions::kWriteStorage;
}

void CollectPictures(const fs::path& folder, std::vector<std::string>& paths) {
    const FolderListing listing = ListPictures(folder);
    paths.insert(paths.end(), listing.pictures.begin(), listing.pictures.end());
    std::error_code ignored;
    for (const fs::path& inner : listing.folders) {
        if (!fs::is_symlink(inner, ignored)) CollectPictures(inner, paths);
    }
}

}  // namespace

FolderGallery::Permission FolderGallery::CheckPermission(Access access) const {
    if (permissions->IsGranted(PermissionFor(access))) return Permission::Granted;
    return permissions->answer == SwitchedPermissions::Answer::Refused ? Permission::Denied : Permission::ShouldAsk;
}

FolderGallery::Permission FolderGallery::RequestPermission(Access access) {
    permissions->Request(PermissionFor(access));
    return CheckPermission(access);
}

void FolderGallery::PickImage(PickCallback callback, std::string_view /*title*/, std::string_view /*type*/) {
    AnswerPick(std::nullopt);
    engine::Static<OpenPick>().callback = std::move(callback);
}

bool FolderGallery::IsPicking() const {
    return engine::Static<OpenPick>().callback != nullptr;
}

void FolderGallery::AnswerPick(std::optional<std::string> path) {
    if (auto callback = std::exchange(engine::Static<OpenPick>().callback, nullptr))
        engine::MainThread::Get().Post([callback, path] { callback(path); });
}

void FolderGallery::SaveImage(std::string_view bytes, std::string_view album, std::string_view fileName,
                              const SaveCallback& callback) {
    std::optional<fs::path> stored;
    if (CheckPermission(Access::Write) == Permission::Granted && IsPlainName(album) && IsPlainName(fileName))
        stored = WriteNewFile(fs::path(folder) / album / fileName, bytes);
    if (callback) callback(stored.has_value(), stored.value_or(""));
}

std::vector<std::string> FolderGallery::ImagePaths(Volume volume) const {
    std::vector<std::string> paths;
    if (volume == Volume::External) CollectPictures(folder, paths);
    return paths;
}

}  // namespace host
