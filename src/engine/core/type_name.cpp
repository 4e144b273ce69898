/*
 * Turns a compiler's type name into readable text and strips the listed scopes from it.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace hn {

std::string TypeName(const std::type_info& type) {
  // Returns a malloc'd buffer, hence the free below, or null on failure, when the raw name is
  // used.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  for (std::string_view scope : {"hn::", "(anonymous namespace)::"}) {
    // Erases every occurrence, so hn::Handle<hn::Random> becomes Handle<Random>.
    for (auto at = name.find(scope); at != name.npos; at = name.find(scope)) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace hn
