#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

// What is active in one frame. Make a new one after each frame.
class View {
public:
    using Objects = std::vector<engine::GameObject*>;

    View();

    // The objects that take presses or drags, covered or not, by name.
    const std::map<std::string_view, Objects>& Controls() const { return controls; }
    // The screens, panels and popups that are up, named as in AllScreens.
    const std::vector<std::string_view>& Screens() const { return screens; }
    static std::set<std::string_view> AllScreens();

    // The centre of a control of that name, if a press there would reach it.
    std::optional<engine::Vector2> Reach(std::string_view name) const;
    static bool Reaches(engine::Vector2 point, const engine::GameObject& control);

private:
    std::map<std::string_view, Objects> controls;
    std::vector<std::string_view> screens;
};

engine::Rect WholeScreen();
