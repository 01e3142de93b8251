// The parameters a caller hands a dialog when it opens it: values of any type, each dialog deciding what it
// expects at which index. Callers without parameters pass an empty list.
#pragma once

#include <any>
#include <vector>

namespace larder {

using UiParams = std::vector<std::any>;

// The value at `index` as T, or null when it is missing or of another type.
template <class T>
const T* ParamAt(const UiParams& params, size_t index) {
  return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
}

}  // namespace larder
