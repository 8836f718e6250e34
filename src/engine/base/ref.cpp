/*
 * Throws the error for using an empty Ref, naming its pointer type.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Use of an empty or destroyed " + FullTypeName(pointerType));
}

}  // namespace engine
