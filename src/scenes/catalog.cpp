#include "scenes/catalog.h"

#include "app/data/custom_counter.h"
#include "app/framework/app.h"
#include "engine/scene/scene.h"
#include "scenes/consent/consent_view.h"
#include "scenes/custom/custom.h"
#include "scenes/fade.h"
#include "scenes/studio/studio.h"
#include "scenes/title/title.h"

namespace scenes {
namespace {

void BuildBoot() {
    auto& app = engine::GameObject::Create("App");
    app.AddComponent<Varnolt::Core::App>();
    app.AddComponent<Quillon::Data::User>();
    engine::DontDestroyOnLoad(app);
    engine::SceneManager::LoadScene(1);
}

}  // namespace

engine::Catalog MakeCatalog() {
    engine::Catalog catalog;
    // The app starts in the first, which loads the second by its index.
    catalog.scenes.push_back({"Boot", BuildBoot});
    catalog.scenes.push_back({"Splash", BuildSplash});
    catalog.scenes.push_back({"Title", BuildTitle});
    catalog.scenes.push_back({"Fade", BuildFade});

    catalog.scenes.push_back({"Studio", BuildStudio});

    catalog.scenes.push_back({"Custom", BuildCustom});

    AddConsentTemplates(catalog);
    return catalog;
}

}  // namespace scenes
