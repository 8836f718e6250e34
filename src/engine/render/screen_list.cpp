/*
 * Builds the draw list of the screen: it resets the list through the main camera or to black, then
 * lets the sorted drawables add themselves, through the camera's view or straight in screen space.
 */
#include "engine/render/screen_list.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
struct Scratch {
    std::vector<Drawable*> sorted;
};
}  // namespace

void CollectScreen(DrawList& list, SortingLayer frontmost) {
    const Camera* camera = Camera::Main();
    // A camera with a target texture does not draw to the screen, which then counts as having no
    // camera.
    if (camera && camera->targetTexture) camera = nullptr;
    if (camera) {
        camera->Clear(list);
    } else {
        list.Reset(Screen::Size(), Color::Black());
    }
    const Affine2 view = camera ? camera->View() : Affine2();

    // Taken out while in use, since a drawable may itself ask for a read-back.
    auto sorted = std::move(Static<Scratch>().sorted);
    Drawable::Sorted(sorted);
    for (Drawable* drawable : sorted) {
        // Relies on the sorting by layer, back first: whatever follows lies too far forward as
        // well.
        if (drawable->sortingLayer > frontmost) break;
        const bool throughCamera = camera && !drawable->IsScreenSpace();
        const std::uint32_t layers = throughCamera ? camera->cullingMask : kOnscreenLayers;
        if (!(layers & LayerMask(drawable->Object().Layer()))) continue;
        list.SetViewport(throughCamera ? std::optional(camera->PixelRect()) : std::nullopt);
        RunLogged([&] { drawable->Draw(list, throughCamera ? view : Affine2()); });
    }
    // Handed back so that the next call can reuse its storage.
    Static<Scratch>().sorted = std::move(sorted);
}

}  // namespace engine
