/*
 * Lists the scenes and templates that the engine can build, each scene a name paired with its
 * building function.
 */
#include "scenes/catalog.h"

#include "scenes/boot/boot.h"
#include "scenes/consent/consent_view.h"
#include "scenes/custom/custom.h"
#include "scenes/fade.h"
#include "scenes/loading_view.h"
#include "scenes/studio/studio.h"
#include "scenes/title/title.h"

namespace scenes {

engine::Catalog MakeCatalog() {
    engine::Catalog catalog;
    // The app starts in the first, which loads the second by its index.
    catalog.scenes.push_back({"Boot", BuildBoot});
    // A scene's index is its place in this list. Boot compares indexes to hide its loading screen,
    // so reordering scenes affects that too.
    catalog.scenes.push_back({"Splash", BuildSplash});
    catalog.scenes.push_back({"Title", BuildTitle});
    catalog.scenes.push_back({"Fade", BuildFade});

    catalog.scenes.push_back({"Studio", BuildStudio});

    catalog.scenes.push_back({"Custom", BuildCustom});

    AddAdTestTemplate(catalog);
    AddConsentTemplates(catalog);
    AddLoadingTemplate(catalog);
    return catalog;
}

}  // namespace scenes
