/*
 * Turns a resource string into typed answers by testing its prefix and, for the amount, filtering
 * the text down to digits and points. GetNumberString filters once and caches the text, which
 * GetIntValue and GetFloatValue then parse. The string has to be in place before the first amount
 * or shop query, because later queries answer from the caches.
 */
#include "data/config/res/res_json.h"

#include <charconv>
#include <cmath>

#include "data/key_val.h"
#include "engine/log.h"

namespace data {
namespace {

const std::string kZero = "0";

}  // namespace

ResJson ResJson::GenResJson(std::string_view datastr) {
  ResJson res;
  res.Init(datastr);
  return res;
}

void ResJson::Init(std::string_view datastr) {
  if (datastr.empty()) {
    engine::Log::Error("datastr = null");
    return;
  }
  srcJson = std::string(datastr);
}

bool ResJson::CheckNull() const {
  if (!srcJson.empty()) return false;
  engine::Log::Error("srcJson = null");
  return true;
}

bool ResJson::Starts(std::string_view prefix) const { return !CheckNull() && srcJson.starts_with(prefix); }

// No prefix tested here begins another, so the order of the tests does not decide the answer. An
// empty srcJson fails them all, logging an error at each, and gives None.
ResType ResJson::GetResType() const {
  if (IsCash()) return ResType::Cashs;
  if (IsOnlineCash()) return ResType::OnLineCash;
  if (IsDiamond()) return ResType::Diamonds;
  if (IsPraise()) return ResType::Praises;
  if (IsPower()) return ResType::Power;
  if (IsTicket1()) return ResType::BoxTicket1;
  if (IsTicket2()) return ResType::BoxTicket2;
  if (IsTicket3()) return ResType::BoxTicket3;
  if (IsShopId()) return ResType::ShopId;
  if (IsFree()) return ResType::Free;
  if (IsAD()) return ResType::AD;
  if (IsUsd()) return ResType::USD;
  return ResType::None;
}

const std::string& ResJson::GetNumberString() const {
  if (CheckNull()) return kZero;
  if (!nums_) {
    std::string source;
    // A ticket prefix has a digit of its own: filtering the whole of "T2_3" would give 23, so the
    // part behind the "_" is taken and gives 3.
    if (IsTicket()) {
      const auto parts = Split(srcJson, '_');
      if (parts.size() > 1) source = std::string(parts[1]);
    } else if (IsShopId()) {
      source.clear();
    } else if (srcJson.find("Inf") != std::string::npos) {
      source = "999999999";
    } else {
      source = srcJson;
    }
    std::string kept;
    for (const char c : source) {
      if ((c >= '0' && c <= '9') || c == '.') kept += c;
    }
    // Zeros are cut only when there is a point: "$1.50" becomes "1.5" and "$2.00" becomes "2.",
    // while "C_100" keeps its zeros.
    if (kept.find('.') != std::string::npos) {
      while (!kept.empty() && kept.back() == '0') kept.pop_back();
    }
    nums_ = std::move(kept);
  }
  return nums_->empty() ? kZero : *nums_;
}

int ResJson::GetIntValue() const {
  const std::string& text = GetNumberString();
  int base = 0;
  // The fraction is dropped before scaling, so "2.9" at intScale 2 gives 4 and not 5. Text that
  // does not parse in full, or is too large for int, counts as 0.
  if (text.find('.') != std::string::npos) {
    float f = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
    if (ec == std::errc() && end == text.data() + text.size() && std::fabs(f) < 2147483648.0f) {
      base = static_cast<int>(std::trunc(f));
    }
  } else {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), base);
    if (ec != std::errc() || end != text.data() + text.size()) base = 0;
  }
  // Single precision and ties to even, as the amounts have always been scaled.
  const float scaled = static_cast<float>(base) * intScale;
  const float rounded = std::nearbyint(scaled);
  // The negated comparison also catches NaN, which would otherwise reach the cast to int.
  if (!(std::fabs(rounded) < 2147483648.0f)) return 0;
  return static_cast<int>(rounded);
}

std::optional<float> ResJson::GetFloatValue() const {
  const std::string& text = GetNumberString();
  float f = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return f;
}

const std::vector<std::string>* ResJson::GetShopIds() const {
  if (!IsShopId()) return nullptr;
  if (shopids_.empty()) {
    for (const auto piece : Split(srcJson, '*')) shopids_.emplace_back(piece);
  }
  return &shopids_;
}

}  // namespace data
