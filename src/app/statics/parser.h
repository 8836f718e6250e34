#pragma once

#include <string_view>

namespace Varnolt::Statics {

class IParser {
public:
    virtual ~IParser() = default;
    // Takes the name of a table and the text of its file.
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

// This game's tables: the remote configuration, and no other.
class Parser : public IParser {
public:
    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Varnolt::Statics
