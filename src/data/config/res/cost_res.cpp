/*
 * Parses "&"-separated lists of name_value items into costs (CostRes) and attributes
 * (CommonAttri), keeping the source text beside the result. CostRes stops at the first malformed
 * item, while CommonAttri logs it and goes on.
 */
#include "data/config/res/cost_res.h"

#include "data/key_val.h"
#include "data/text_numbers.h"
#include "engine/log.h"

namespace data {

// On false, the items before the bad one stay stored. A second power or resource cost replaces the
// first, whereas id levels accumulate.
bool CostRes::InitData(std::string_view datastr) {
  srcJson = std::string(datastr);
  for (const auto item : Split(datastr, '&')) {
    auto [name, value] = ParseData(item);
    if (name == "unknow") return false;
    if (item.starts_with("P_")) {
      powerCost = std::make_shared<ResJson>(ResJson::GenResJson(item));
    } else if (item.starts_with("C_") || item.starts_with("D_") || item.starts_with("AD_")) {
      resCost = std::make_shared<ResJson>(ResJson::GenResJson(item));
    } else {
      AddIDLevel(name, value);
    }
  }
  return true;
}

// Only the first two parts count: "a_1_2" gives "a" and 1. The name "unknow" is reserved as the
// failure mark.
std::pair<std::string, int> CostRes::ParseData(std::string_view paramstr) {
  const auto parts = Split(paramstr, '_');
  if (parts.size() < 2) return {"unknow", 0};
  return {std::string(parts[0]), ToInt(parts[1])};
}

void CostRes::AddIDLevel(std::string_view id, int lv) { idLevels.push_back(IdLv{Text(id), lv}); }

void CommonAttri::InitData(std::string_view datastr) {
  srcJson = std::string(datastr);
  for (const auto item : Split(datastr, '&')) ParseData(item);
}

// A failed float leaves the field as it was, and an unknown name is ignored without a log line.
void CommonAttri::ParseData(std::string_view paramstr) {
  const auto parts = Split(paramstr, '_');
  auto failed = [&] { engine::Log::Warning("CommonAttri paramstr = {} parse Failed", std::string(paramstr)); };
  if (parts.size() < 2) return failed();
  const std::string_view value = parts[1];
  auto setFloat = [&](float& field) {
    if (auto f = ToFloat(value)) {
      field = *f;
    } else {
      failed();
    }
  };
  if (paramstr.starts_with("pnum_")) {
    setFloat(pnum);
  } else if (paramstr.starts_with("ogold_")) {
    ogold = ToInt(value);
  } else if (paramstr.starts_with("mgold_")) {
    mgold = ToInt(value);
  } else if (paramstr.starts_with("power_")) {
    power = ToInt(value);
  } else if (paramstr.starts_with("seat_")) {
    seat = ToInt(value);
  } else if (paramstr.starts_with("praisep_")) {
    setFloat(praisep);
  } else if (paramstr.starts_with("eff_")) {
    efficiency = ToInt(value);
  }
}

// Tests the form of the text kept by InitData, not whether names are known or values are numbers.
bool CommonAttri::CheckData() const {
  for (const auto item : Split(srcJson, '&')) {
    const auto parts = Split(item, '_');
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
      engine::Log::Error("CheckData srcJson = {} error", srcJson);
      return false;
    }
  }
  return true;
}

// Reports one attribute, the first above 0 in this fixed order: "seat_2&ogold_5" gives OGold with
// 5.
std::pair<AttriEnum, float> CommonAttri::GetAttTypeAndVal() const {
  if (pnum > 0) return {AttriEnum::PNum, pnum};
  if (ogold > 0) return {AttriEnum::OGold, static_cast<float>(ogold)};
  if (mgold > 0) return {AttriEnum::GoldCapacity, static_cast<float>(mgold)};
  if (power > 0) return {AttriEnum::Power, static_cast<float>(power)};
  if (seat > 0) return {AttriEnum::Seat, static_cast<float>(seat)};
  if (praisep > 0) return {AttriEnum::PraiseP, praisep};
  if (efficiency > 0) return {AttriEnum::Efficiency, static_cast<float>(efficiency)};
  return {AttriEnum::None, 0.0f};
}

}  // namespace data
