#pragma once

#include "engine/platform/gallery.h"
#include "engine/ui/controls/recyclable_list.h"
#include "host/phone/picture_files.h"
#include "host/sheets/sheet.h"

namespace host {

// The pictures folder as a grid: its folders, then its pictures.
class PhotoPicker : public Sheet, public engine::IListDataSource {
public:
    PhotoPicker(std::filesystem::path top, std::string heading, engine::Gallery::PickCallback callback)
        : top(std::move(top)), heading(std::move(heading)), callback(std::move(callback)) {}

    void Answer(std::optional<std::string> path);
    void Dismiss() override { Answer(std::nullopt); }

    int GetItemCount() override;
    void SetCell(engine::GameObject& object, int index) override;

protected:
    void Awake() override;
    // The player may have left to put pictures into the folder.
    void Update() override;

private:
    struct Cell;

    void BuildGrid();
    void BuildCell(engine::GameObject& object);
    void BuildEmptyNote();
    void List(engine::RecyclableList::Scroll scroll);
    std::filesystem::path Shown() const { return trail.empty() ? top : trail.back(); }

    std::filesystem::path top;
    std::string heading;
    engine::Gallery::PickCallback callback;

    std::vector<std::filesystem::path> trail;  // the folders entered, below `top`
    FolderListing listing;
    std::filesystem::file_time_type listedAt;  // the shown folder's own time

    engine::Ref<engine::RecyclableList> grid;
    engine::Ref<engine::GameObject> back, emptyNote;
    engine::Ref<engine::Text> emptyPath;
};

}  // namespace host
