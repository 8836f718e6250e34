// The UI toolkit's test scene in a real window. It logs what reaches it.

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "host/window/desktop_game.h"
#include "support/ui_gallery.h"

namespace {
using namespace engine;

// Looks at the gallery's state after each frame's updates and logs what it finds as short facts,
// for a test that reads the log from outside. The closing semicolon keeps "slider 25;" from
// matching "slider 255;".
class Witness : public Component {
protected:
    void LateUpdate() override {
        const UiGallery& gallery = UiGallery::Find();
        Note(Format("chosen {};", gallery.chosen));
        Note(Format("slider {};", gallery.slider->Value()));
        Note(Format("text {};", gallery.field->GetText()));
        if (gallery.field->IsFocused()) Note("editing;");
        // The list has no cell for its first row once that row has been scrolled away.
        if (!gallery.list->CellAt(0)) Note("scrolled;");
        if (Input::KeyDown(Key::Escape)) Note("back;");
    }
    void OnApplicationPause(bool paused) override { Log::Info(paused ? "paused;" : "resumed;"); }
    void OnApplicationQuit() override { Log::Info("quit;"); }

private:
    // Logs a fact the first time only, as the same state is seen again in every frame.
    void Note(const std::string& fact) {
        if (noted.insert(fact).second) Log::Info(fact);
    }

    std::set<std::string> noted;
};

void BuildScene() {
    UiGallery::Scene().build();
    GameObject::Create("witness").AddComponent<Witness>();
}

}  // namespace

int main(int argc, char** argv) {
    return host::PlayOnDesktop(argc, argv, {.scenes = {{"Gallery", BuildScene}}});
}
