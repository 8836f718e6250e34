#pragma once

#include <string>
#include <vector>

#include "engine/base/describe.h"

namespace Varnolt::UIv2 {

// The class that a token in an object's name stands for.
struct TokenData {
    std::string Key, ClassName, Namespace;
    ENGINE_RECORD(TokenData, (), (Key, ClassName, Namespace))
};

// The tokens from which view classes are generated.
struct UIGeneratorSettings {
    // Without the record it logs an error and gives none; the next call tries again.
    static const UIGeneratorSettings* Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;
    ENGINE_RECORD(UIGeneratorSettings, (), (_tokenDataList, _ignoreTokenList))
};

}  // namespace Varnolt::UIv2
