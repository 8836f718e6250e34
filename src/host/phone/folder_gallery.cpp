/*
 * Serves the gallery from a folder on disk. Permission questions go to the shared
 * SwitchedPermissions, and saving asks them again before it writes. Picking is a conversation:
 * PickImage opens a sheet and returns, and the callback handed to that sheet takes the answer,
 * which AnswerPick can also supply from code.
 */
#include "host/phone/folder_gallery.h"

#include "host/phone/picture_files.h"
#include "host/sheets/photo_picker.h"

namespace host {
namespace fs = std::filesystem;
namespace {

// The reference lives outside the gallery object, so all galleries share one open picker.
engine::Ref<PhotoPicker>& OpenPicker() {
    return engine::Static<engine::Ref<PhotoPicker>>();
}

std::string_view PermissionFor(engine::Gallery::Access access) {
    return access == engine::Gallery::Access::Read ? engine::Permissions::kReadStorage
                                                   : engine::Permissions::kWriteStorage;
}

// Adds the folder's own pictures first, the newest first, and then those of the inner folders by
// name. The full list is therefore not in order of date.
void CollectPictures(const fs::path& folder, std::vector<std::string>& paths) {
    const FolderListing listing = ListPictures(folder);
    for (const fs::path& picture : listing.pictures) paths.push_back(engine::Gallery::PathText(picture));
    std::error_code ignored;
    for (const fs::path& inner : listing.folders) {
        // A link that leads back to a parent folder would make this recursion endless.
        if (!fs::is_symlink(inner, ignored)) CollectPictures(inner, paths);
    }
}

}  // namespace

FolderGallery::Permission FolderGallery::CheckPermission(Access access) const {
    if (permissions->IsGranted(PermissionFor(access))) return Permission::Granted;
    // With GrantedWhenAsked this says ShouldAsk until a request has been made, and Granted after
    // it.
    return permissions->answer == SwitchedPermissions::Answer::Refused ? Permission::Denied : Permission::ShouldAsk;
}

FolderGallery::Permission FolderGallery::RequestPermission(Access access) {
    permissions->Request(PermissionFor(access));
    return CheckPermission(access);
}

void FolderGallery::PickImage(PickCallback callback, std::string_view title, std::string_view /*type*/) {
    // A picker that is still open is answered with no picture before its reference is replaced
    // below.
    AnswerPick(std::nullopt);
    // The empty picker names this folder as the place for pictures.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    OpenPicker() = Sheet::Open<PhotoPicker>("picker", folder, std::string(title), std::move(callback));
}

bool FolderGallery::IsPicking() const {
    return static_cast<bool>(OpenPicker());
}

void FolderGallery::AnswerPick(std::optional<std::string> path) {
    if (IsPicking()) OpenPicker()->Answer(std::move(path));
}

void FolderGallery::SaveImage(std::string_view bytes, std::string_view album, std::string_view fileName,
                              const SaveCallback& callback) {
    std::optional<fs::path> stored;
    // Both names must be single entries, so an album such as ".." cannot place the file outside
    // the pictures folder.
    if (CheckPermission(Access::Write) == Permission::Granted && IsPlainName(album) && IsPlainName(fileName))
        stored = WriteNewFile(fs::path(folder) / album / fileName, bytes);
    // Called before SaveImage returns. The path is the one really written, which may carry a
    // number; after a failure or a refusal it is empty.
    if (callback) callback(stored.has_value(), stored.value_or(""));
}

std::vector<std::string> FolderGallery::ImagePaths(Volume volume) const {
    std::vector<std::string> paths;
    if (volume == Volume::External) CollectPictures(folder, paths);
    return paths;
}

}  // namespace host
