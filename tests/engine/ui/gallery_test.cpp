/*
 * Plays the UI gallery scene as a player would, then compares the screen before and after. The
 * first picture must be read before any input, because the pixel checks count differences from it.
 * The pointer's position carries over between gestures, so their order matters.
 */
#include <cstdlib>
#include <fstream>

#include "engine/render/read_back.h"
#include "support/ui_gallery.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiGalleryScene : public UiTest {
protected:
    void Configure(EngineConfig& config) override { config.catalog.scenes = {UiGallery::Scene()}; }

    static Vector2 Center(const GameObject& object) { return Bounds(object).Center(); }
};

TEST_F(UiGalleryScene, AnswersThePlayerAndShowsIt) {
    RunFrames();
    UiGallery& gallery = UiGallery::Find();
    const Bitmap before = ReadScreen();

    Tap(Center(gallery.slider->Object()) + Vector2(1, 0));
    EXPECT_EQ(gallery.slider->Value(), 128);
    Press(Center(*gallery.list->CellAt(9)));
    // The list is dragged 400 up and held for half a second, so the release throws nothing and
    // cell 9 stays under the pointer. The drag itself chooses nothing; the tap at the same place
    // chooses 9.
    MoveTo(pointer + Vector2(0, 400), 10);
    RunSeconds(0.5);
    Release();
    EXPECT_EQ(gallery.chosen, -1);
    Tap(pointer);
    EXPECT_EQ(gallery.chosen, 9);
    Tap(Center(gallery.field->Object()));
    Type("Hello, 안녕 <b>!");

    for (Text* text : gallery.Object().GetComponentsInChildren<Text>())
        EXPECT_FALSE(text->Overflows() || text->SplitsWord() || text->HasMissingGlyph()) << text->GetText();

    const Bitmap after = ReadScreen();
    const auto changedIn = [&](Rect area) {
        int count = 0;
        for (int y = Truncate(area.y); y < area.Max().y; ++y) {
            for (int x = Truncate(area.x); x < area.Max().x; ++x) count += before.At(x, y) != after.At(x, y);
        }
        return count;
    };
    const Rect view = Bounds(gallery.list->Object());
    EXPECT_GT(changedIn(view), 10000);
    // The drag pushed cells past the top of the view, so these 60 rows just above it would differ
    // if cells were drawn outside.
    EXPECT_EQ(changedIn({view.x, view.Max().y, view.width, 60}), 0) << "cells are clipped to the view";
    EXPECT_GT(changedIn(Bounds(gallery.field->Object())), 1000);
    EXPECT_GT(changedIn(Bounds(gallery.slider->Object())), 1000);

    if (const char* path = std::getenv("MIRABOW_GALLERY_SHOT"))
        std::ofstream(path, std::ios::binary) << EncodePng(after);
}

}  // namespace
