#pragma once

#include <string_view>

namespace Varnolt::Util {

class SceneUtil {
public:
    // Loads the scene afresh: of the active objects that are kept across scenes, only the app object stays.
    static void LoadSceneCompletely(std::string_view name);
    static void LoadSceneCompletely(int buildIndex);

private:
    static void CancelDontDestroyObject();
};

}  // namespace Varnolt::Util
