#pragma once

#include <string>
#include <typeinfo>

namespace hn {

/// The name as written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace hn
