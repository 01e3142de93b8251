// IDQueryMgr finds a row of the id-addressed tables by its id alone: tool, key, shop, pass, config, player, role,
// theme and sub-element, entered in that order, the first row with an id winning (shop rows sit under "ShopJson"
// and their id). On its first query it also links roles, themes and sub-elements. A persistent manager created
// before the record manager; the shop and pass folders may replace the id rows this layer enters for them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/config/tables/json_base.h"
#include "engine/component.h"

namespace data {

class IDQueryMgr final : public engine::Component {
 public:
  // The rows one of the nine tables contributes, in table order.
  using Source = std::function<std::vector<std::shared_ptr<JsonBase>>()>;
  static constexpr const char* kTables[] = {"tool",   "key",  "shop",  "pass",  "config",
                                            "player", "role", "theme", "subele"};

  int ExecutionOrder() const override { return -101; }
  static IDQueryMgr* Ins();
  // Replaces the rows entered for one of the nine tables; takes effect when the map is next built.
  static void SetSource(std::string_view table, Source source);

  // The row whose GetID equals `id`, or null.
  JsonBase* GetJsonData(std::string_view id);
  template <class T>
  T* Get(std::string_view id) {
    return dynamic_cast<T*>(GetJsonData(id));
  }
  void ClearCaches();
  // Copies every described field of `from` into `to`, when both are there.
  template <class T>
  static void CopyJson(const T* from, T* to) {
    if (from && to) *to = *from;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuildMap();
  void LinkThemes();
  std::optional<std::unordered_map<std::string, std::shared_ptr<JsonBase>>> idsMap_;
  bool initThemeidRelevance_ = false;
};

}  // namespace data
