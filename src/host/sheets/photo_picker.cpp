#include "host/sheets/photo_picker.h"

#include "engine/base/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/sheets/thumbnail.h"

namespace host {
namespace fs = std::filesystem;
using namespace engine;
namespace {

using Scroll = RecyclableList::Scroll;

constexpr float kCellSide = 346, kCellMargin = 10;
constexpr int kThumbnailSide = 512;

fs::file_time_type ChangedAt(const fs::path& folder) {
    std::error_code ignored;
    return fs::last_write_time(folder, ignored);
}

// So that a name fits its label, in any script.
std::string Shortened(const std::string& name) {
    constexpr int kMostCharacters = 22;
    int count = 0;
    const auto cut = std::ranges::find_if(name, [&count](char byte) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        return !continuesCharacter && ++count > kMostCharacters;
    });
    return cut == name.end() ? name : std::string(name.begin(), cut) + "…";
}

}  // namespace

struct PhotoPicker::Cell : Component {
    fs::path path;
    Ref<GameObject> folder, broken;
    Ref<Text> folderName;
    Ref<Thumbnail> photo;
};

void PhotoPicker::Awake() {
    Sheet::Awake();
    back = AddRoundButton(*header, "back", [this] {
        trail.pop_back();
        List(Scroll::ToStart);
    });
    back->GetTransform().Place(anchor::kLeft, {20, 0}, back->GetTransform().Size());
    BuildGrid();
    BuildEmptyNote();
    List(Scroll::ToStart);
}

void PhotoPicker::BuildGrid() {
    grid = body->AddChild("picker.grid").AddComponent<RecyclableList>();
    grid->GetTransform().Stretch({.bottom = 30});
    grid->CreateContent();
    grid->cellTemplate = {"cell", [this](GameObject& object) { BuildCell(object); }};
    grid->cellSize = Vector2(kCellSide);
    grid->padding = {.bottom = 10, .top = 24};
    grid->SetDataSource(this);
}

void PhotoPicker::BuildCell(GameObject& object) {
    auto& cell = object.AddComponent<Cell>();
    GameObject& tile = object.AddChild("tile");
    tile.GetTransform().Stretch({kCellMargin - 1, kCellMargin - 1, kCellMargin - 1, kCellMargin - 1});
    auto& ground = tile.AddComponent<Image>(kMist);

    cell.folder = tile.AddChild("folder");
    cell.folder->GetTransform().Stretch({54, 104, 54, 34});
    AddPicture(*cell.folder, "folder");
    cell.folderName = AddLabel(cell.folder->AddChild("name"), "", 44);
    cell.folderName->GetTransform().Place(anchor::kBottom, {0, -92}, {300, 84});

    cell.broken = tile.AddChild("broken");
    cell.broken->GetTransform().Stretch({84, 84, 84, 84});
    AddPicture(*cell.broken, "broken");

    cell.photo = tile.AddChild("photo").AddComponent<Thumbnail>(kThumbnailSide, Thumbnail::Shape::Square);
    cell.photo->GetTransform().Stretch();
    cell.photo->onDecoded.Add(cell, [&cell](bool isPicture) { cell.broken->SetActive(!isPicture); });

    GameObject& corners = object.AddChild("corners");
    corners.GetTransform().Stretch();
    AddPanel(corners, "photo_corners", kCream);

    auto& button = object.AddComponent<Button>();
    button.targetGraphic = ground;
    button.onClick.Add(this, [this, &cell] {
        if (cell.folder->ActiveSelf()) {
            trail.push_back(cell.path);
            List(Scroll::ToStart);
        } else if (!cell.broken->ActiveSelf()) {
            Answer(engine::Gallery::PathText(cell.path));
        }
    });
}

void PhotoPicker::BuildEmptyNote() {
    emptyNote = body->AddChild("picker.empty");
    emptyNote->GetTransform().Stretch({60, 0, 60, 0});
    AddPicture(emptyNote->AddChild("photos"), "photos").GetTransform().Stretch({0.16F, 0.5F}, {0.84F, 0.86F});
    AddLabel(emptyNote->AddChild("advice"), words.noPictures, 48).GetTransform().Stretch({0, 0.3F}, {1, 0.48F});

    GameObject& plate = emptyNote->AddChild("plate");
    plate.GetTransform().Stretch({0, 0.16F}, {1, 0.28F});
    AddPanel(plate, "tile", kMist);
    emptyPath = AddLabel(plate.AddChild("picker.path"), "", 44);
    emptyPath->GetTransform().Stretch({30, 12, 30, 12});
}

void PhotoPicker::List(Scroll scroll) {
    listedAt = ChangedAt(Shown());
    listing = ListPictures(Shown());
    title->SetText(!trail.empty() ? Shortened(Shown().filename()) : heading.empty() ? words.pick : heading);
    back->SetActive(!trail.empty());
    emptyNote->SetActive(GetItemCount() == 0);
    emptyPath->SetText(Shown().string());
    grid->ReloadData(scroll);
}

void PhotoPicker::Update() {
    constexpr int kFramesBetweenLooks = 20;
    if (Time::FrameCount() % kFramesBetweenLooks == 0 && ChangedAt(Shown()) != listedAt) List(Scroll::Keep);
}

int PhotoPicker::GetItemCount() {
    return static_cast<int>(listing.folders.size() + listing.pictures.size());
}

void PhotoPicker::SetCell(GameObject& object, int index) {
    auto& cell = *object.GetComponent<Cell>();
    const auto folderCount = std::ssize(listing.folders);
    const bool isFolder = index < folderCount;
    cell.path = isFolder ? listing.folders[index] : listing.pictures[index - folderCount];
    object.SetName(isFolder ? "picker.folder" : "picker.photo");
    cell.folder->SetActive(isFolder);
    cell.photo->Object().SetActive(!isFolder);
    cell.broken->SetActive(false);
    if (isFolder) {
        cell.folderName->SetText(Shortened(cell.path.filename()));
    } else {
        cell.photo->Show(cell.path);
    }
}

void PhotoPicker::Answer(std::optional<std::string> path) {
    Close([callback = callback, path = std::move(path)] {
        if (callback) callback(path);
    });
}

}  // namespace host
