// The text, number and date helpers every part of the game calls, with a few scene-object, scroll-view and
// deep-copy helpers. Texts: an absent text is the empty text, so Is treats the two alike. Numbers and dates are read
// and written the same on every machine ("." decimal point, Gregorian "yyyy-MM-dd HH:mm:ss"); a text that cannot be
// read is reported to the caller as nullopt where the game has no default for it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/scroll_rect.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/gfx/color.h"
#include "engine/node.h"
#include "framework/extensions/absent.h"
#include "framework/extensions/deep_clone.h"
#include "framework/extensions/list_pool.h"
#include "framework/extensions/object_pool.h"

namespace larder {

// An axis-aligned box: centre and half-size per axis.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};
  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
  void SetMinMax(glm::vec3 min, glm::vec3 max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
  }
};

class CommonExtensions {
 public:
  CommonExtensions() = delete;

  // Text tests and readers.
  // Equality of ids, keys and names: ordinal and case-sensitive.
  static bool Is(std::string_view str, std::string_view other) { return str == other; }
  static bool HasDatas(std::string_view str) { return !str.empty(); }
  static bool NotEmpty(std::string_view str) { return !str.empty(); }
  static bool IsEmpty(std::string_view str) { return str.empty(); }
  // 0 for anything unreadable.
  static int ToInt(std::string_view str);
  // With "%" the number is divided by 100.
  static std::optional<float> ToFloat(std::string_view str);
  // The digits of the text in order, read as a number ("lv_0012" gives 12, "-7" gives 7); 0 without digits.
  static int GetIntNumber(std::string_view numStr);
  // The digits, "," and "." of the text; "," groups, so "4,99" reads 499.
  static std::optional<float> GetFloatNumber(std::string_view numStr);
  // "30s", "5m", "2h" or plain seconds.
  static std::optional<int> ToTimeSec(std::string_view str);
  // Cut at every occurrence of `separator` (a whole text), keeping empty parts: "a;;b" gives three parts and ""
  // one. The parts point into `str`.
  static std::vector<std::string_view> Split(std::string_view str, std::string_view separator);

  // Number and mark-up texts.
  static std::string D2(int num);
  // The short form of a large number with "K", "M" and "B", for values above minBMK.
  static std::string ToBMK(std::string_view valstr, std::string_view format, int minBMK);
  // Drops a fraction that is all zeros, and with it every character but digits and points ("-3.00" gives "3").
  static std::string ClearFloatString(std::string_view value);
  static std::string RichText(const engine::Color& color, std::string_view text);

  // Countdowns and dates.
  static std::string ToTimeFormat2(int time);
  static std::string ToTimeFormat2(double time);
  static std::string ToTimeFormat2(float time) { return ToTimeFormat2(static_cast<double>(time)); }
  static std::string ToTimeFormat3(int time);
  static std::string ToTimeFormat3(double time);
  static std::string ToTimeFormat3(float time) { return ToTimeFormat3(static_cast<double>(time)); }
  // Hours (whole days left out), minutes and seconds of a span.
  static std::string ToHHMMSS(double spanSeconds);
  static std::string ToYYMMDDHHMMSS(const engine::LocalTime& dateTime) { return dateTime.Format(); }
  // Exactly "yyyy-MM-dd HH:mm:ss"; an empty text is the clock's now.
  static std::optional<engine::LocalTime> ToDateTime(std::string_view dateTime, const engine::WallClock& clock);
  static std::optional<engine::LocalTime> ParserToDateTime(std::string_view dateTime, const engine::WallClock& clock) {
    return ToDateTime(dateTime, clock);
  }

  // Numeric ranges.
  static float Percent(float f, float min, float max);
  static bool IsBetween(float thisValue, float value1, float value2);

  // Scene objects. With further objects only those are switched, never the component's own object.
  static void SetActive(engine::Component& obj, bool isActive, std::span<const engine::Ref<engine::Node>> objects = {});
  static void SetActive(std::span<const engine::Ref<engine::Node>> objs, bool isActive);
  // Re-parents keeping the world placement.
  static void SetParent(engine::Node& obj, engine::Node& parent) { obj.SetParent(&parent, true); }
  static void SetParent(engine::Node& obj, const engine::Component& parent) { obj.SetParent(&parent.Host(), true); }
  static void SetParent(const engine::Component& obj, const engine::Component& parent) {
    obj.Host().SetParent(&parent.Host(), true);
  }
  static std::string GetPath(const engine::Node& node) { return node.Path(); }
  static std::string GetPath(const engine::Component& component) { return component.Host().Path(); }
  // Replaces whatever code has added to a UI event with this one callback (with none, when it is empty).
  template <class Event, class Callback>
    requires requires(Event& event, Callback callback) {
      event.RemoveAllListeners();
      event.AddListener(std::move(callback));
    }
  static void SetListener(Event& event, Callback callback) {
    event.RemoveAllListeners();
    if (!IsAbsent(callback)) event.AddListener(std::move(callback));
  }
  // Marking an object as changed matters only to authoring tools, which this game has none of.
  template <class T>
  static void SetDirty(const T& /*obj*/) {}
  template <class T>
  static void SetThisDirty(const T& /*obj*/) {}
  template <class T>
  static void Dirty(const T& /*obj*/) {}
  // The exact run-time type, not a derived one.
  template <class T, class U>
  static bool IsType(const U& obj) {
    return typeid(obj) == typeid(T);
  }

  // A callback after `delay` seconds of game time, owned by `host` (which must be active).
  static void DelayCallBack(engine::Component& host, float delay, std::function<void()> callback);
  // The same, handing the callback the values captured now.
  template <class Callback, class... Params>
    requires(sizeof...(Params) > 0)
  static void DelayCallBack(engine::Component& host, float delay, Callback callback, Params... passParams) {
    DelayCallBack(
        host, delay,
        std::function<void()>([callback = std::move(callback), params = std::make_tuple(std::move(passParams)...)] {
          std::apply(callback, params);
        }));
  }

  // Scroll views and boxes.
  // Scrolls so that the target's top edge meets the viewport's.
  static void ScrollToCeneter(engine::ScrollRect& view, const engine::Node& target);
  static Bounds TransformBoundsTo(const engine::Node* source, const engine::Node& target);
  // A distance in viewport units as a share of the scrollable length; nullopt for an axis other than 0, 1, 2.
  static std::optional<float> NormalizeScrollDistance(const engine::ScrollRect& view, int axis, float distance);
  static Bounds Expand(Bounds me, const Bounds& other);

  // A copy that shares nothing with the original, shared pointers included.
  template <class T>
  static T DeepClone(const T& obj) {
    return DeepCloner::Clone(obj);
  }
  // Empties the list and gives it back to the shared pool of lists; the elements are dropped, not pooled.
  template <class T>
  static void Release(std::vector<T>& list, ObjectPool<T>& /*pool*/) {
    ListPool<T>::Release(list);
  }

  // Calls back with each file of a folder in listing order, then searches each sub-folder; a file calls back once.
  static void SearchFolder(const std::string& filePath, const std::function<void(const std::string&)>& onFilePath);
};

}  // namespace larder
