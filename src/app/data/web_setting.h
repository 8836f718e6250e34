#pragma once

#include "engine/assets/resources.h"

// The publisher's web addresses: its site, the app store, the hashtag search and the links to its other games.
inline engine::Json WebSetting() {
    return engine::Resources::LoadJson("Setting/WebSetting").value_or(engine::Json());
}
