#pragma once

namespace Varnolt::Core {

// Starts the attribution service, if the build settings have an app token for it. A secret that is not five integers
// is left out.
void StartAttribution();

}  // namespace Varnolt::Core
