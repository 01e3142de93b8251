/*
 * Turns a run-time type into the short class name that SingletonTempMono puts into the names of
 * the objects it makes.
 */
#include "framework/core/singleton_temp_mono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace larder {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (const auto cut = name.rfind("::"); cut != std::string::npos) name.erase(0, cut + 2);
  return name;
}

}  // namespace larder
