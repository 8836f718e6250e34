#pragma once

#include <list>
#include <optional>
#include <thread>

#include "engine/platform/web.h"

namespace host {

// Each request runs on a thread of its own. Those under way when this goes are broken off.
class CurlWeb : public engine::Web {
public:
    engine::WebRequest Get(const std::string& url) override;
    engine::WebRequest Post(const std::string& url, std::vector<engine::FormField> form) override;

private:
    engine::WebRequest Send(const std::string& url, std::optional<std::vector<engine::FormField>> form);

    struct Transfer {
        engine::WebRequest answer;
        std::jthread thread;
    };
    std::list<Transfer> transfers;
};

}  // namespace host
