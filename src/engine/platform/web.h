#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services.h"

namespace engine {

// With a file name, the value is that file's bytes.
struct FormField {
    std::string name, value;
    std::string fileName = {}, contentType = {};
};

struct WebAnswer {
    bool isDone = false;
    int status = 0;
    std::string text;
    std::string error;  // empty after a success; a status of 400 or more is an error too
};

// Filled in at the start of a later frame: `co_yield Until([&] { return request->isDone; })`.
using WebRequest = std::shared_ptr<const WebAnswer>;

// HTTP and HTTPS. Nothing here blocks or throws, and every request ends, in an error if need be.
class Web {
public:
    virtual ~Web() = default;

    virtual WebRequest Get(const std::string& url) = 0;
    // As multipart/form-data, the fields in this order.
    virtual WebRequest Post(const std::string& url, std::vector<FormField> form) = 0;
};

}  // namespace engine
