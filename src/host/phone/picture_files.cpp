/*
 * Lists the pictures of a folder and writes new files without replacing old ones. File system
 * errors end in a shorter listing or an empty result and not in an exception from the directory
 * calls.
 */
#include "host/phone/picture_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "engine/base/format.h"

namespace host {
namespace fs = std::filesystem;
namespace {

bool HasPictureExtension(const fs::path& path) {
    std::string extension = path.extension();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// Reports success once the bytes have been handed to the disk. They are written as one item, so a
// partial write counts as none, and so does an empty text, for which fwrite returns 0.
bool FillAndClose(std::FILE* file, std::string_view bytes) {
    const bool written =
        std::fwrite(bytes.data(), bytes.size(), 1, file) == 1 && std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // Closing comes first in the expression, so the file is closed even when writing failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

FolderListing ListPictures(const fs::path& folder) {
    FolderListing listing;
    std::vector<std::pair<fs::file_time_type, fs::path>> dated;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with('.')) continue;
        // Follows links, so a link to a folder is listed as a folder. Whoever descends into the
        // folders has to watch for loops.
        if (entry->is_directory(ignored)) {
            listing.folders.push_back(entry->path());
        } else if (entry->is_regular_file(ignored) && HasPictureExtension(entry->path())) {
            dated.emplace_back(entry->last_write_time(ignored), entry->path());
        }
    }
    std::ranges::sort(listing.folders);
    // Compares the time first and then the path, both descending, so pictures of the same time
    // have a fixed order.
    std::ranges::sort(dated, std::greater());
    for (auto& [time, path] : dated) listing.pictures.push_back(std::move(path));
    return listing;
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The literal needs its sv suffix: as a plain C string it would end at the zero character, and
    // a name containing one would pass.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\0"sv) == std::string_view::npos;
}

std::optional<fs::path> WriteNewFile(const fs::path& wanted, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(wanted.parent_path(), ignored);
    fs::path path = wanted;
    for (int number = 2;; ++number) {
        // The "x" makes opening fail if the file exists, so finding a free name and claiming it
        // are one step.
        if (std::FILE* file = std::fopen(path.c_str(), "wbx")) {
            if (FillAndClose(file, bytes)) return path;
            fs::remove(path, ignored);
            return std::nullopt;
        }
        // Another number helps only when the name is taken. Any other error, such as a missing
        // folder, would repeat without end.
        if (errno != EEXIST) return std::nullopt;
        // Built from `wanted` and not from the last try: cat.png is followed by cat_2.png and
        // cat_3.png.
        path.replace_filename(engine::Format("{}_{}{}", wanted.stem().string(), number, wanted.extension().string()));
    }
}

}  // namespace host
