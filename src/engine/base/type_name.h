#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// As written in the source, with its namespaces.
std::string FullTypeName(const std::type_info& type);

// Without namespaces, enclosing classes and template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace engine
