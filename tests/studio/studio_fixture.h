/*
 * Gives the studio tests their gestures and their ways of looking at the result. Gestures go
 * through the player, as touches would, and act on whatever is selected, so Choose or Place
 * usually comes before DragSelectionTo. Stored and BarePicture go round the player and read the
 * store and the screen directly. Apart from the photo and record makers, the helpers expect a
 * running app, and most of them an open studio.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/serializer.h"
#include "engine/render/read_back.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/hub/studio_manager.h"
#include "studio/menu/studio_object_button.h"
#include "studio/save/studio_save.h"
#include "support/journey.h"
#include "support/journey_studio.h"

class StudioTest : public Journey {
protected:
    using Vector2 = engine::Vector2;

    // Clear of the menus and of newly placed objects.
    static constexpr Vector2 kEmptySpot{621, 1850};

    void Open() { studio_setup::Open(player); }
    void Reopen() {
        // The new engine uses the same data folder, so only what was stored survives. References
        // to objects from before are no longer valid.
        Restart();
        Open();
    }
    static StudioManager& Studio() { return *StudioManager::Instance(); }
    // Converts to false when nothing is selected; Place and DragSelectionTo dereference it and
    // need a selection.
    static engine::Ref<GameStudio::StudioObject> Selected() {
        return GameStudio::StudioObjectScaler::TargetGraffitiObject();
    }

    // The target for that item's cell in the open tab.
    static std::string Cell(int index) {
        const auto cells = drive::FindAll("studio.item");
        // The number after # is the cell's place among those found, not its item index: if the
        // first cell shows item 1, item 2 is "studio.item#1". An index without a cell gives a
        // place past the last one.
        const auto found = std::ranges::find(cells, index, [](const engine::GameObject* cell) {
            return cell->GetComponent<GameStudio::StudioObjectButton>()->Index();
        });
        return engine::Format("studio.item#{}", found - cells.begin());
    }
    void Choose(const std::string& tab, int index) {
        player.Tap("studio.tab." + tab);
        // The tab needs time to open, because Cell searches the cells that are there at the moment
        // of the call.
        player.Wait(0.5);
        player.Tap(Cell(index));
    }
    template <class Kind = GameStudio::StudioObject>
    Kind& Place(const std::string& tab, int index) {
        Choose(tab, index);
        // Throws std::bad_cast if the selected object is of another kind.
        return dynamic_cast<Kind&>(*Selected());
    }
    void ChoosePhoto(const std::string& tab, int index, const std::string& file) {
        Choose(tab, index);
        player.Pick(file);
        player.Wait(0.2);
    }
    void DragSelectionTo(Vector2 point) { player.Drag(Middle(*Selected()), point); }
    // Tests also use this to get the canvas saved.
    void Deselect() { player.Tap(kEmptySpot); }

    std::string Photo(int width = 800, int height = 600) {
        // The size is part of the name, so calls with equal sizes give the same path and calls
        // with different sizes do not overwrite each other.
        return studio_setup::WritePhoto(folder / engine::Format("photo_{}_{}.jpg", width, height), width, height);
    }
    static Vector2 Middle(const engine::Component& object) { return Vector2(object.GetTransform().Position()); }

    static GameStudio::StudioSaveData Stored() {
        // Both value() calls need a result: something must have been stored, and it must parse.
        return engine::Deserialize<GameStudio::StudioSaveData>(drive::Driver::Store("StudioData").value()).value();
    }
    static GameStudio::StickerData StickerRecord(int index, int place) {
        GameStudio::StickerData record;
        record.index = index;
        record.siblingIndex = place;
        record.position = {600, 1200};
        return record;
    }

    // That area with no canvas drawn but the picture's.
    static engine::Bitmap BarePicture(engine::Rect area = {0, 0, 1242, 2208}) {
        auto others = engine::Canvas::All();
        std::erase_if(others, [](const auto* canvas) { return canvas->Object().Name() == "studio.picture"; });
        // Off only while the screen is read; the player needs the menus again afterwards.
        for (auto* canvas : others) canvas->SetEnabled(false);
        engine::Bitmap picture = engine::ReadScreen(area);
        for (auto* canvas : others) canvas->SetEnabled(true);
        return picture;
    }
};
