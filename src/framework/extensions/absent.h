// What "absent" means for an element or a value: a null pointer, an empty handle (a destroyed scene object
// reads as one), an empty optional or function, and the empty text. Numbers, flags and other values are never
// absent.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

namespace larder {

template <class T>
concept Nullable = std::is_pointer_v<T> || std::same_as<T, std::string> ||
                   (!std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& v) { static_cast<bool>(v); });

template <class T>
bool IsAbsent(const T& value) {
  if constexpr (std::is_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (std::same_as<T, std::string>) {
    return value.empty();
  } else if constexpr (Nullable<T>) {
    return !static_cast<bool>(value);
  } else {
    return false;
  }
}

}  // namespace larder
