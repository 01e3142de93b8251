// The game's operations on lists, arrays and maps: presence tests, safe reads, first-match look-ups, in-place
// trimming, random picks and shuffles. A collection that may be absent is passed by pointer; the reference forms
// take a present one. "The default" is the element type's value-initialised value (null, 0, false, "").
//
// Random picks draw from the generator they are given, one integer in [0, n) per draw; the number and order of
// draws below are behaviour, since a level is replayed from its seed: Random draws once, RandomAndRemove once,
// Shuffle n times per pass, always over the whole list (so the orders are not equally likely), and an empty list
// draws nothing.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/log.h"
#include "engine/node.h"
#include "framework/extensions/absent.h"
#include "framework/extensions/list_pool.h"

namespace larder {

// A list or array; maps are not sequences here.
template <class L>
concept Sequence = !std::is_pointer_v<L> && !requires { typename L::mapped_type; } && requires(const L& l) {
  std::begin(l);
  std::size(l);
  typename L::value_type;
};

template <class M>
concept MapLike = !std::is_pointer_v<M> && requires(M& m) {
  typename M::key_type;
  typename M::mapped_type;
  m.find(std::declval<typename M::key_type>());
};

// A source of integer draws in [min, max), such as engine::Random.
template <class R>
concept IntDraw = requires(R& r) {
  { r.Range(0, 1) } -> std::convertible_to<int>;
};

class ListExtensions {
 public:
  ListExtensions() = delete;

  // Presence and index tests.
  template <Sequence L>
  static bool HasDatas(const L& list) {
    return std::size(list) > 0;
  }
  template <Sequence L>
  static bool HasDatas(const L* list) {
    return list && HasDatas(*list);
  }
  template <class L>
  static bool IsNotEmpty(const L& list) {
    return HasDatas(list);
  }
  template <class L>
  static bool NotEmpty(const L& list) {
    return HasDatas(list);
  }
  template <class L>
  static bool IsEmpty(const L& list) {
    return !HasDatas(list);
  }
  template <Sequence L>
  static bool HasDatas(const L& array, int idx) {
    return ContainIndex(array, idx);
  }
  template <Sequence L>
  static bool ContainIndex(const L& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(list);
  }
  template <Sequence L>
  static bool ContainIndex(const L* list, int index) {
    return index >= 0 && list && ContainIndex(*list, index);
  }
  // By the element's equality, which for handles and pointers is identity.
  template <Sequence L>
  static bool Contains(const L& array, const typename L::value_type& target) {
    return std::find(std::begin(array), std::end(array), target) != std::end(array);
  }
  // The text form of each element against a text.
  template <Sequence L>
    requires(!std::same_as<typename L::value_type, std::string>)
  static bool Contains(const L* array, std::string_view target) {
    if (!array) return false;
    for (const auto& e : *array) {
      if (fmt::format("{}", e) == target) return true;
    }
    return false;
  }
  template <Sequence L, class Pred>
    requires std::predicate<Pred&, const typename L::value_type&>
  static bool Contains(const L& list, Pred func) {
    return std::any_of(std::begin(list), std::end(list), func);
  }
  // Appends each element of `from` that `list` does not hold yet, including those just appended.
  template <class L, Sequence F>
  static void AddNonRepetitive(L& list, const F* from) {
    if (!from) return;
    for (const auto& e : *from) {
      if (std::find(list.begin(), list.end(), e) == list.end()) list.push_back(e);
    }
  }
  template <Sequence L, Sequence F>
  static bool IsCross(const L& list, const F& from) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](const auto& e) { return std::find(std::begin(from), std::end(from), e) != std::end(from); });
  }

  // Reading one element.
  template <Sequence L>
  static typename L::value_type First(const L& list) {
    return HasDatas(list) ? *std::begin(list) : typename L::value_type{};
  }
  template <Sequence L>
  static typename L::value_type Last(const L& list, typename L::value_type def = {}) {
    return HasDatas(list) ? list[std::size(list) - 1] : def;
  }
  template <Sequence L>
  static typename L::value_type TryGet(const L& array, int idx, const typename L::value_type& t = {}) {
    return ContainIndex(array, idx) ? array[static_cast<size_t>(idx)] : t;
  }
  // The array form, which notes an absent or empty array in the log.
  template <Sequence L>
  static typename L::value_type TryGet(const L* array, int idx, const typename L::value_type& t = {}) {
    if (!HasDatas(array)) engine::Log::Info("array is null");
    return ContainIndex(array, idx) ? (*array)[static_cast<size_t>(idx)] : t;
  }
  template <Sequence L>
  static int Index(const L& list, const typename L::value_type& t) {
    const auto it = std::find(std::begin(list), std::end(list), t);
    return it == std::end(list) ? -1 : static_cast<int>(it - std::begin(list));
  }

  // Searching; predicates are called in list order and on none after the first match.
  template <Sequence L, class Pred>
  static typename L::value_type Query(const L& list, Pred func) {
    for (const auto& e : list) {
      if (func(e)) return e;
    }
    return {};
  }
  template <Sequence L, class Pred>
  static typename L::value_type Query(const L* list, Pred func) {
    return list ? Query(*list, std::move(func)) : typename L::value_type{};
  }
  template <class L, class Pred>
  static auto QueryFirst(const L& list, Pred action) {
    return Query(list, std::move(action));
  }
  template <Sequence L, class Pred>
  static typename L::value_type Find(const L& list, Pred func) {
    return Query(list, std::move(func));
  }
  template <Sequence L, class Pred>
  static std::vector<typename L::value_type> QueryList(const L& list, Pred func) {
    std::vector<typename L::value_type> out;
    for (const auto& e : list) {
      if (func(e)) out.push_back(e);
    }
    return out;
  }
  // An absent list gives an absent result, not an empty one.
  template <Sequence L, class Pred>
  static std::optional<std::vector<typename L::value_type>> QueryList(const L* list, Pred func) {
    if (!list) return std::nullopt;
    return QueryList(*list, std::move(func));
  }
  // The element nearest to a point; the first one not skipped starts as the best, and on equal distances the
  // earlier one stays. Absent elements are passed over.
  template <Sequence L>
  static typename L::value_type FindClosest(const L& list, glm::vec3 worldPos,
                                            std::span<const typename L::value_type> skips = {}) {
    typename L::value_type best{};
    float bestDistance = 0;
    for (const auto& e : list) {
      if (IsAbsent(e)) continue;
      const float d = glm::distance(PositionOf(e), worldPos);
      if (!(d < bestDistance || IsAbsent(best))) continue;
      if (std::find(skips.begin(), skips.end(), e) != skips.end()) continue;
      best = e;
      bestDistance = d;
    }
    return best;
  }
  template <Sequence L>
  static typename L::value_type FindClosest(const L& list, const engine::Component& c,
                                            std::span<const typename L::value_type> skips = {}) {
    return FindClosest(list, c.Host().WorldPosition(), skips);
  }

  // Changing a list.
  template <class L>
  static void AddNotNull(L* list, const typename L::value_type& t) {
    if (list && !IsAbsent(t)) list->push_back(t);
  }
  // Reads element `index`, then removes the first element equal to it.
  template <class L>
  static typename L::value_type RemoveGet(L& list, int index) {
    if (!ContainIndex(list, index)) return {};
    typename L::value_type picked = list[static_cast<size_t>(index)];
    list.erase(std::find(list.begin(), list.end(), picked));
    return picked;
  }
  template <class L>
  static typename L::value_type RemoveLast(L& list) {
    if (list.empty()) return {};
    typename L::value_type last = list.back();
    list.pop_back();
    return last;
  }
  template <class L, class Pred>
  static void RemoveIf(L& list, Pred func) {
    for (size_t i = 0; i < list.size();) {
      if (func(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  // One removal of the first equal element per element of `target`.
  template <class L, Sequence T>
  static void RemoveRange(L& list, const T* target) {
    if (!target) return;
    for (const auto& e : *target) {
      const auto it = std::find(list.begin(), list.end(), static_cast<typename L::value_type>(e));
      if (it != list.end()) list.erase(it);
    }
  }
  // Drops null entries and destroyed scene objects; returns the same list.
  template <class L>
  static L& ClearNull(L& list) {
    RemoveIf(list, [](const auto& e) { return IsAbsent(e); });
    return list;
  }
  template <class T, Sequence L>
  static std::vector<T> Cast(const L& list) {
    std::vector<T> out;
    out.reserve(std::size(list));
    for (const auto& e : list) out.push_back(static_cast<T>(e));
    return out;
  }

  // Walking.
  template <Sequence L, class Action>
  static void ForEach(const L& list, Action func) {
    for (const auto& e : list) func(e);
  }
  template <Sequence L, class Action>
  static void ForEachAction(const L* list, Action action) {
    if (list) ForEach(*list, std::move(action));
  }

  // Random picks.
  template <Sequence L, IntDraw R>
  static typename L::value_type Random(const L& list, R& rng) {
    if (!HasDatas(list)) return {};
    return list[static_cast<size_t>(rng.Range(0, static_cast<int>(std::size(list))))];
  }
  template <Sequence L, IntDraw R>
  static typename L::value_type Random(const L* list, R& rng) {
    return list ? Random(*list, rng) : typename L::value_type{};
  }
  // Uniform among the elements that pass `check`; one draw over the matches, none when nothing matches.
  template <Sequence L, IntDraw R, class Pred>
  static typename L::value_type Random(const L& list, R& rng, Pred check) {
    using T = typename L::value_type;
    if (!HasDatas(list)) return {};
    std::vector<T> matches = ListPool<T>::Get();
    for (const auto& e : list) {
      if (check(e)) matches.push_back(e);
    }
    T pick = Random(matches, rng);
    ListPool<T>::Release(matches);
    return pick;
  }
  // Draws an index, then removes the first element equal to the one drawn.
  template <class L, IntDraw R>
  static typename L::value_type RandomAndRemove(L& list, R& rng) {
    if (list.empty()) return {};
    typename L::value_type picked = list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
    list.erase(std::find(list.begin(), list.end(), picked));
    return picked;
  }
  // Each pass exchanges every index i, in ascending order, with a draw over the whole list.
  template <class L, IntDraw R>
  static void Shuffle(L& list, R& rng, int loopCount = 1) {
    for (int pass = 0; pass < loopCount; ++pass) {
      const int n = static_cast<int>(list.size());
      for (int i = 0; i < n; ++i) {
        const auto j = static_cast<size_t>(rng.Range(0, n));
        typename L::value_type held = list[static_cast<size_t>(i)];
        list[static_cast<size_t>(i)] = list[j];
        list[j] = held;
      }
    }
  }
  template <class L, IntDraw R>
  static void Shuffle(L* list, R& rng, int loopCount = 1) {
    if (list) Shuffle(*list, rng, loopCount);
  }

  // Maps: the value under `key`; a missing key stores the default first unless it is absent. For values that
  // can never be absent the stored value itself is returned, so a caller can group by adding to it.
  template <MapLike M>
  static decltype(auto) TryGet(M& dic, const typename M::key_type& key, typename M::mapped_type t = {}) {
    using T = typename M::mapped_type;
    auto it = dic.find(key);
    if constexpr (Nullable<T>) {
      if (it != dic.end()) return T(it->second);
      if (!IsAbsent(t)) dic.emplace(key, t);
      return t;
    } else {
      if (it == dic.end()) it = dic.emplace(key, std::move(t)).first;
      return (it->second);
    }
  }
  template <MapLike M>
  static typename M::mapped_type TryGet(M* dic, const typename M::key_type& key, typename M::mapped_type t = {}) {
    if (!dic) return t;
    return TryGet(*dic, key, std::move(t));
  }

 private:
  static glm::vec3 PositionOf(const engine::Node& node) { return node.WorldPosition(); }
  static glm::vec3 PositionOf(const engine::Component& component) { return component.Host().WorldPosition(); }
  template <class E>
    requires requires(const E& e) { *e; }
  static glm::vec3 PositionOf(const E& e) {
    return PositionOf(*e);
  }
};

}  // namespace larder
