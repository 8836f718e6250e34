/*
 * Registers the template of the loading view in the catalog, under SimpleLoading::kViewPath. Its
 * builder makes two sections, a partial one and a full one, each with a dim, a picture and a
 * canvas group. Both sections start inactive.
 */
#include "scenes/loading_view.h"

#include "animation/loading/simple_loading.h"
#include "animation/loading/simple_loading_view.h"
#include "engine/ui/canvas.h"
#include "scenes/theme.h"

namespace scenes {
namespace {

using Varnolt::Util::SimpleLoadingView;

SimpleLoadingView::ScreenInfo AddSection(GameObject& root, std::string name, std::string_view sprite, Vector2 size) {
    GameObject& section = AddNode(root, std::move(name));
    section.SetActive(false);
    engine::Image& dim = AddDim(section);
    engine::Image& picture = AddPicture(section, "picture", Centered(size), SpriteAt(sprite));
    // Filled by position, so the order has to match the members of ScreenInfo.
    return {section, section.AddComponent<engine::CanvasGroup>(), dim, picture, picture.GetTransform()};
}

void BuildView(GameObject& root) {
    root.AddComponent<engine::Canvas>(order::kLoader);
    auto& view = root.AddComponent<SimpleLoadingView>();
    view._partsOfScreen = AddSection(root, "loading.partial", "UI/spinner", {220, 220});
    view._fullOfScreen = AddSection(root, "loading.full", "UI/bow", {360, 284});
    // Only the full section gets this colour, and the partial one keeps what AddDim gave it.
    view._fullOfScreen.Dimd->SetColor(color::kSkyTop);
}

}  // namespace

void AddLoadingTemplate(engine::Catalog& catalog) {
    const char* path = Varnolt::Util::SimpleLoading::kViewPath;
    catalog.templates[path] = {path, BuildView};
}

}  // namespace scenes
