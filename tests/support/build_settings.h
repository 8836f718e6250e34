#pragma once

#include "app/framework/build_setting.h"
#include "engine/assets/resources.h"
#include "engine/base/serializer.h"

// The shipped build settings with a change. Call it before the app first reads them.
template <class Change>
void ChangeBuildSettings(Change change) {
    using namespace Varnolt::BuildTools;
    auto fields = engine::Deserialize<BuildSettingFields>(*engine::Resources::LoadText(BuildSetting::kPath)).value();
    change(fields);
    engine::Resources::OverrideText(BuildSetting::kPath, engine::ToJson(fields).Dump());
}

inline void MakeDevelopmentBuild() {
    ChangeBuildSettings([](auto& build) { build._dev = true; });
}
