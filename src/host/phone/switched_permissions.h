#pragma once

#include <string>
#include <vector>

#include "engine/platform/permissions.h"

namespace host {

// A desktop asks the player nothing: all is granted unless a test refuses.
class SwitchedPermissions : public engine::Permissions {
public:
    enum class Answer { Granted, GrantedWhenAsked, Refused };

    bool IsGranted(std::string_view /*permission*/) const override { return answer == Answer::Granted; }

    void Request(std::string_view permission) override {
        requested.emplace_back(permission);
        if (answer == Answer::GrantedWhenAsked) answer = Answer::Granted;
    }

    Answer answer = Answer::Granted;
    std::vector<std::string> requested;
};

}  // namespace host
