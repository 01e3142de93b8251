// The tier rows of the two passes: PassJson is one tier of the royal pass table "pass" (keys to unlock it, a free
// and a premium reward list); FlowerPassJson, a tier of "flowerPass", is reached at a cumulative water-drop total.
// The tier number is the digits of the id, so ids are shown as they stand ("1", "2" ...).
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class PassJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"pass"};
  int sm = 0;
  std::vector<Tol> tol;
  std::vector<Tol> shoptol;
  int tol_button = 0;  // 2: the claim pop-up offers a video that grants the claim once more
  int shoptol_button = 0;

  int GetIntId() const;
  const Tol* GetTol() const { return tol.empty() ? nullptr : &tol.front(); }
  const Tol* GetExternTol() const { return shoptol.empty() ? nullptr : &shoptol.front(); }
  bool HasVideo() const { return tol_button == 2; }
  std::string Check() const;

  // The tier's marks in the pass record the record manager holds (the flower pass's in its own record).
  virtual bool IsTaked() const;
  virtual bool IsUnlock() const;
  bool IsCurrent() const;
  void Unlock() const;
  // Marks the free / premium rewards claimed and reports the claim; the caller saves after its batch.
  void MarkTake(bool callEvent) const;
  void MarkTakeVip(bool callEvent) const;
  bool IsCurSel() const { return false; }
  std::string GetNormalKey() const { return id + "_nor"; }
  std::string GetExternKey() const { return id + "_ext"; }
  void Clear() {}
};
BOOST_DESCRIBE_STRUCT(PassJson, (JsonBase), (sm, tol, shoptol, tol_button, shoptol_button))

class FlowerPassJson : public PassJson {
 public:
  static constexpr JsonClassLink kTable{"flowerPass"};
  int total = 0;
  int minSM = 0;  // the previous tier's total: the tier spans [minSM, total)

  bool IsTaked() const override;
  bool IsUnlock() const override;
  // The pass screen's row that shows this tier, while that screen is open.
  void SetUserObject(engine::Component* row) { _UserObject = row; }
  template <class T>
  T* GetUserObject() const {
    return dynamic_cast<T*>(_UserObject.Get());
  }
  void SetMinSM(int value) { minSM = value; }
  int GetMin() const { return minSM; }
  bool Contains(int v) const { return minSM <= v && v < total; }
  void PrintRange() const {}
  std::string Check() const;

 private:
  engine::Ref<engine::Component> _UserObject;
};
BOOST_DESCRIBE_STRUCT(FlowerPassJson, (PassJson), (total))

}  // namespace larder
