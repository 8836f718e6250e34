#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "host/options.h"
#include "host/phone/folder_gallery.h"
#include "host/phone/recorded_intents.h"
#include "host/phone/sheet_sharing.h"
#include "host/phone/switched_permissions.h"

namespace host {

// How the outside services answer. Their stand-ins read it at each request.
struct ServiceSwitches {
    bool adsFill = true;
};

// The desktop's stand-ins for the phone and the outside services. Like a phone, it outlasts any one run of the app.
class Phone {
public:
    explicit Phone(Options options);

    // Sets the folders, screen, seed and services of an app that is about to start.
    void Equip(engine::EngineConfig& config) const;

    const Options options;
    const std::shared_ptr<engine::Device> device;
    const std::shared_ptr<ServiceSwitches> switches = std::make_shared<ServiceSwitches>();
    const std::shared_ptr<SwitchedPermissions> permissions = std::make_shared<SwitchedPermissions>();
    const std::shared_ptr<RecordedIntents> intents = std::make_shared<RecordedIntents>();
    const std::shared_ptr<FolderGallery> gallery = std::make_shared<FolderGallery>(options.pictures, permissions);
    const std::shared_ptr<SheetSharing> sharing = std::make_shared<SheetSharing>();
};

// The baked assets, which lie beside the folder of the running program.
std::string AssetsFolder();

}  // namespace host
