/*
 * Demangles type names and shortens them.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string TypeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    for (char letter : FullTypeName(type)) {
        if (letter == '<') ++depth;
        // Letters inside angle brackets are dropped first, so colons in template arguments cannot
        // mislead rfind: a::B<c::D> gives B.
        if (depth == 0) name += letter;
        if (letter == '>') --depth;
    }
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
