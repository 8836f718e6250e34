#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Varnolt::Util {

// The app's one loading overlay. Its view is made by the first request, and outlives scene changes. Without a view a
// callback is called at once.
namespace SimpleLoading {

inline constexpr std::string_view FOLDER_SETTINGS = "Varnolt", FILE_SETTINGS = "SimpleLoadingSettings";
inline constexpr const char* kViewPath = "SimpleLoadingView";

bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();

void ShowFullOfScreen(engine::Action doneCallback = nullptr);
void HideFullOfScreen(engine::Action doneCallback = nullptr);
void ShowPartsOfScreen();
void HidePartsOfScreen();

}  // namespace SimpleLoading

// A place to try the overlay out from.
class SimpleLoadingTestMain : public engine::Component {
protected:
    void Update() override {}
};

}  // namespace Varnolt::Util
