#include "curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace larder::levels {
namespace {

using Json = nlohmann::ordered_json;

float Interpolate(const Json& anchors, int level) {
  if (!anchors.is_array() || anchors.empty()) throw std::runtime_error("an anchor list is empty");
  const auto& first = anchors.front();
  if (level <= first[0].get<int>()) return first[1].get<float>();
  for (size_t i = 1; i < anchors.size(); ++i) {
    const int x0 = anchors[i - 1][0].get<int>(), x1 = anchors[i][0].get<int>();
    if (level <= x1) {
      const float t = static_cast<float>(level - x0) / static_cast<float>(std::max(1, x1 - x0));
      return anchors[i - 1][1].get<float>() + t * (anchors[i][1].get<float>() - anchors[i - 1][1].get<float>());
    }
  }
  return anchors.back()[1].get<float>();
}

// minutes.seconds as the table writes it: 2.0, 4.3 (four thirty), 2.05.
std::string TimeText(int seconds) {
  const int m = seconds / 60, s = seconds % 60;
  if (s == 0) return fmt::format("{}.0", m);
  if (s % 10 == 0) return fmt::format("{}.{}", m, s / 10);
  return fmt::format("{}.{:02}", m, s);
}

int SecondsOf(float minutesDotSeconds) {
  const int m = static_cast<int>(minutesDotSeconds);
  return m * 60 + static_cast<int>(std::lround((minutesDotSeconds - static_cast<float>(m)) * 100));
}

// Goods a layout holds in one layer with `ep` empty places, and the layers it may stack.
int LayerRoom(const LvLayout& l, int ep) {
  const int singles = l.SingleCount();
  const int normals = l.ShelfCount() - singles;
  return normals * 3 + singles - std::min(ep, 2 * normals);
}

int DropRoom(const LvLayout& l, int ep) {
  const int crates = 3 * l.drop;
  return crates * 3 - ep * ((crates + 11) / 12);
}

// A layout that holds `et` goods in two to `maxLayers` layers (a crate stack: with some room to spare), not `previous`,
// taken in turn from `cursor` on. `epOf` gives the empty places a layer of that layout keeps.
template <class EpOf>
int PickLayout(const std::vector<LvLayout>& layouts, int et, EpOf epOf, bool drop, int maxLayers, int previous,
               size_t& cursor) {
  for (size_t tries = 0; tries < layouts.size(); ++tries) {
    const LvLayout& l = layouts[(cursor + tries) % layouts.size()];
    if (l.IsDropDown() != drop || l.id == previous) continue;
    const int ep = epOf(l);
    bool fits = false;
    if (drop) {
      const int room = DropRoom(l, ep);
      fits = room >= et && room <= et * 2;
    } else {
      const int room = LayerRoom(l, ep);
      const int layers = (et + room - 1) / std::max(1, room);
      fits = layers >= 2 && layers <= maxLayers;
    }
    if (fits) {
      cursor = (cursor + tries + 1) % layouts.size();
      return l.id;
    }
  }
  throw std::runtime_error(fmt::format("no {} layout holds {} goods", drop ? "drop-down" : "shelf", et));
}

int RoundTo3(float x) { return std::max(3, static_cast<int>(std::lround(x / 3.0f)) * 3); }

LevelRow FromFirst(const Json& j, int n) {
  LevelRow r;
  r.lv = fmt::format("lv_{}", n);
  r.layout = j.at("layout").get<int>();
  r.et = j.at("et").get<int>();
  r.es = j.value("es", 1);
  r.ep = j.value("ep", 3);
  r.grp = j.value("grp", 0);
  r.ads = j.value("ads", 0);
  r.adt = j.value("adt", 0);
  r.sec = j.value("sec", 0);
  r.ce = j.value("ce", 0);
  r.lcpt = j.value("lcpt", 0);
  r.lcmx = j.value("lcmx", "");
  r.ldpt = j.value("ldpt", 0);
  r.da = j.value("da", "0");
  r.dm = j.value("dm", "");
  r.seconds = SecondsOf(j.at("time").get<float>());
  return r;
}

// A generated level: the wave sets its size, the level number its knobs.
LevelRow Generated(const Json& curve, const std::vector<LvLayout>& layouts, int n, bool drop, bool challenge,
                   int previous, size_t& cursor) {
  const Json& wave = curve.at("wave");
  const float factor = wave[static_cast<size_t>(n) % wave.size()].get<float>();
  const bool hard = factor >= 1.2f;
  LevelRow r;
  r.et = RoundTo3(Interpolate(curve.at("goods"), n) * factor);
  r.ep = hard ? 3 : 4;
  r.es = 1 + (n > 60 ? 1 : 0) + (n > 160 ? 1 : 0);
  r.sec = 1 + (n > 90 ? 1 : 0) + (n > 200 ? 1 : 0);
  r.grp = n < 100 ? 10 : 15;
  r.lcpt = std::min(25, 10 + n / 20);
  r.lcmx = n < 80 ? "1:3;2:2" : n < 200 ? "1:3;2:3" : "1:3;2:3;3:2";
  r.ldpt = std::min(20, 10 + n / 30);
  const int collectEvery = curve.at("collectEvery").get<int>();
  r.ce = !drop && n % collectEvery == 0 ? 1 : 0;
  const int locksFrom = curve.at("locksFrom").get<int>();
  const int locksEvery = curve.at("locksEvery").get<int>();
  if (r.ce == 0 && !challenge && n >= locksFrom && n % locksEvery == 0) {
    r.ads = drop ? 2 : (r.et > 150 ? 2 : 1);
    r.adt = 2 + (n / 100);
  }
  if (n % 5 == 0 && !hard) {
    r.da = "1";
    r.dm = fmt::format("es={}", r.es + 1);
  }
  // A drop-down board keeps the layer difficulty of its level, without which every crate shows two alike; its
  // layers are blocks of twelve crates, smaller than a wall of shelves, so the exchanges are scaled to them.
  if (drop) {
    const float share = curve.at("dropLayerShare").get<float>();
    r.sec = 0;
    r.grp = 0;
    r.lcpt = static_cast<int>(std::lround(static_cast<float>(r.lcpt) * share));
    r.ldpt = static_cast<int>(std::lround(static_cast<float>(r.ldpt) * share));
  }
  // Bigger boards keep more places open in each layer: with three open slots on a wall of shelves, every layer
  // that comes forward leaves the board a move from stuck.
  const float openPerShelf = Interpolate(curve.at("openPerShelf"), n) * (hard ? 0.8f : 1.0f);
  auto epOf = [&](const LvLayout& l) {
    // A block of crates keeps one more place open: goods of a kind now lie in more than one block.
    if (drop) return r.ep + 1;
    const int normals = l.ShelfCount() - l.SingleCount();
    return std::max(r.ep, static_cast<int>(std::lround(static_cast<float>(normals) * openPerShelf)));
  };
  r.layout = PickLayout(layouts, r.et, epOf, drop, curve.at("maxLayers").get<int>(), previous, cursor);
  const auto& picked =
      *std::find_if(layouts.begin(), layouts.end(), [&](const LvLayout& x) { return x.id == r.layout; });
  r.ep = epOf(picked);
  // A wall of shelves filled to the brim in every layer keeps one more place open, when the board still holds the
  // level's goods in its layers with it, and two more when even then every place of every layer is taken: with
  // every layer full there is little room to sort the goods.
  const int maxLayers = curve.at("maxLayers").get<int>();
  if (!drop && static_cast<float>(r.et) > 0.9f * static_cast<float>(maxLayers * LayerRoom(picked, r.ep)) &&
      r.et <= maxLayers * LayerRoom(picked, r.ep + 1)) {
    ++r.ep;
    if (r.et >= maxLayers * LayerRoom(picked, r.ep)) r.ep += 2;
  }
  if (drop) r.ads = std::min(r.ads, 3 * picked.drop / 9);
  // Falling crates bring the next goods forward by themselves: a drop-down board takes fewer moves, and less time.
  const float perGoods =
      Interpolate(curve.at("secondsPerGoods"), n) * (drop ? curve.at("dropTimeShare").get<float>() : 1.0f);
  r.seconds = static_cast<int>(std::ceil(static_cast<float>(r.et) * perGoods / 10.0f)) * 10;
  return r;
}

}  // namespace

std::vector<LevelRow> BuildCurve(const std::string& curveText, const std::vector<LvLayout>& layouts) {
  const Json curve = Json::parse(curveText);
  std::vector<LevelRow> rows;
  size_t cursor = 0;
  int challengeIndex = 0;
  int previous = -1;
  for (const Json& c : curve.at("challenges")) {
    const int n = c.get<int>();
    LevelRow r = Generated(curve, layouts, n, false, true, previous, cursor);
    r.lv = fmt::format("challenge_{}", n);
    r.lvNum = fmt::format("Challenge {}", ++challengeIndex);
    previous = r.layout;
    rows.push_back(r);
  }
  const Json& first = curve.at("first");
  const int levels = curve.at("levels").get<int>();
  const int dropEvery = curve.at("dropEvery").get<int>();
  previous = -1;
  for (int n = 1; n <= levels; ++n) {
    LevelRow r;
    if (static_cast<size_t>(n) <= first.size()) {
      r = FromFirst(first[static_cast<size_t>(n - 1)], n);
    } else {
      r = Generated(curve, layouts, n, n % dropEvery == 3, false, previous, cursor);
      r.lv = fmt::format("lv_{}", n);
    }
    previous = r.layout;
    rows.push_back(r);
  }
  return rows;
}

std::string LvConfigText(const std::vector<LevelRow>& rows) {
  std::string out = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const LevelRow& r = rows[i];
    out += fmt::format(
        R"({{"lv": "{}", "lvNum": "{}", "time": {}, "es": {}, "et": {}, "ep": {}, "grp": {}, "ads": {}, "adt": {}, )"
        R"("ai": 0, "sec": {}, "ce": {}, "lcpt": {}, "lcmx": "{}", "ldpt": {}, "da": "{}", "dm": "{}"}})",
        r.lv, r.lvNum, TimeText(r.seconds), r.es, r.et, r.ep, r.grp, r.ads, r.adt, r.sec, r.ce, r.lcpt, r.lcmx, r.ldpt,
        r.da, r.dm);
    out += i + 1 < rows.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

std::string LvGridText(const std::vector<LevelRow>& rows, const std::vector<LvLayout>& layouts) {
  std::string out = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const LevelRow& r = rows[i];
    auto it = std::find_if(layouts.begin(), layouts.end(), [&](const LvLayout& l) { return l.id == r.layout; });
    int cols = 3, gridRows = 1;
    std::vector<int> cells{1, 1, 1};
    if (it != layouts.end()) {
      cols = it->Columns();
      gridRows = it->IsDropDown() ? 0 : static_cast<int>(it->rows.size());
      cells.clear();
      for (int y = 0; y < gridRows; ++y) {
        const std::string_view line = it->Cells(static_cast<size_t>(y));
        for (int x = 0; x < cols; ++x) {
          const char c = static_cast<size_t>(x) < line.size() ? line[static_cast<size_t>(x)] : '.';
          cells.push_back(c == 'N' ? 1 : c == 'S' ? 2 : 0);
        }
      }
    }
    out += fmt::format(R"({{"lv": "{}", "loc": {}, "cols": {}, "rows": {}, "data": [{}]}})", r.lv, r.layout, cols,
                       gridRows, fmt::join(cells, ", "));
    out += i + 1 < rows.size() ? ",\n" : "\n";
  }
  return out + "]\n";
}

}  // namespace larder::levels
