// Deep copies of saved data and other plain values, so that nothing of the copy is shared with the original. A
// copy of a value is already deep except where it holds a shared pointer: those get a pointee of their own
// (copied as its declared type), inside optionals, containers, maps and described structs and their bases alike.
// A raw pointer owns nothing that could be copied and is refused when compiling.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace larder {

class DeepCloner {
 public:
  DeepCloner() = delete;

  template <class T>
  static T Clone(const T& value) {
    static_assert(!std::is_pointer_v<T>, "a raw pointer owns nothing to copy");
    static_assert(std::is_copy_constructible_v<T>, "only copyable values are cloned");
    if constexpr (IsSharedPtr<T>::value) {
      using Pointee = std::remove_const_t<typename T::element_type>;
      return value ? std::make_shared<Pointee>(Clone<Pointee>(*value)) : nullptr;
    } else if constexpr (IsOptional<T>::value) {
      return value ? T(Clone(*value)) : T();
    } else if constexpr (requires { typename T::mapped_type; }) {
      T copy;
      for (const auto& [key, mapped] : value) copy.emplace(key, Clone(mapped));
      return copy;
    } else if constexpr (
        !requires { typename T::traits_type; } && requires {  // a container, but not a text
          value.begin();
          value.end();
          typename T::value_type;
        }) {
      T copy = value;
      auto from = value.begin();
      for (auto to = copy.begin(); to != copy.end(); ++to, ++from) *to = Clone<typename T::value_type>(*from);
      return copy;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
      T copy = value;
      CloneMembers(copy, value);
      return copy;
    } else {
      return value;
    }
  }

 private:
  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class U>
  struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
  template <class T>
  struct IsOptional : std::false_type {};
  template <class U>
  struct IsOptional<std::optional<U>> : std::true_type {};

  template <class T>
  static void CloneMembers(T& copy, const T& value) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto member) { copy.*member.pointer = Clone(value.*member.pointer); });
  }
};

}  // namespace larder
