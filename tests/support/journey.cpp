/*
 * Sets up the whole game's scenes and the chosen handset for each engine start.
 */
#include "support/journey.h"

#include "host/phone/desktop_device.h"
#include "scenes/catalog.h"

void Journey::UseHandset(const Handset& chosen) {
    handset = chosen;
    host::Options options = phone.options;
    options.language = handset.language;
    options.region = handset.region;
    *phone.device = host::DescribeDevice(options);
    // Must follow the changes above, as Configure reads the handset during the restart.
    Restart();
}

void Journey::Configure(engine::EngineConfig& config) {
    config.catalog = scenes::MakeCatalog();
    config.app.screenSize = handset.screen;
}
