// larder-levels: writes the level tables from the shelf layouts and the curve file ("generate"), and checks every
// level for its rules and a win ("check").
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "checker.h"
#include "curve.h"

namespace {

// A file that cannot be opened throws here, so a missing table is reported by its path and does
// not reach the JSON parser as empty text.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text goes to a sibling file first and takes the final name by a rename. A write that throws
// stops before the rename, so the previous table stays as it was, though the .tmp file may remain.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  // This inner scope closes the stream, and so flushes it, before the rename below moves the file.
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

// A row without "id" throws, while "rows" and "drop" fall back to empty and 0. The first layout
// that Check rejects ends the whole read, so callers get every layout or none.
std::vector<larder::LvLayout> ReadLayouts(const std::filesystem::path& path) {
  std::vector<larder::LvLayout> out;
  for (const auto& row : nlohmann::json::parse(ReadText(path))) {
    larder::LvLayout l;
    l.id = row.at("id").get<int>();
    l.rows = row.value("rows", std::vector<std::string>{});
    l.drop = row.value("drop", 0);
    if (auto problem = l.Check(); !problem.empty()) throw std::runtime_error("LvLayout: " + problem);
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes and checks the level tables"};
  std::string assets = LARDER_SOURCE_ASSETS;
  app.add_option("--assets", assets, "The assets folder (default: the source tree's)");
  app.require_subcommand(1);
  CLI::App* generate = app.add_subcommand("generate", "Write LvConfig and LvGrid from the layouts and the curve file");
  CLI::App* check = app.add_subcommand("check", "Build every level, check its rules and search for a win");
  // The parser writes into these fields through references, so the options must outlive the parse
  // below.
  larder::levels::CheckOptions options;
  check->add_option("--seeds", options.seeds, "Seeds per level and difficulty step")->check(CLI::Range(1, 1000));
  check->add_option("--jobs", options.jobs, "Worker processes (default: every core)")->check(CLI::Range(0, 256));
  check->add_flag("--verbose", options.verbose, "One line per board");
  check->add_option("--level", options.only, "Check only these levels (their ids, as lv_12)");
  check->add_flag("--show", options.show, "Print each board as the search starts it");
  check->add_flag("--every-step", options.everyStep,
                  "Every difficulty step, not only the easiest, neutral and hardest");
  CLI11_PARSE(app, argc, argv);
  // This has to follow the parse, since --assets may have replaced the default folder.
  const std::filesystem::path tables = std::filesystem::path(assets) / "tables";
  try {
    if (*generate) {
      const auto layouts = ReadLayouts(tables / "LvLayout.json");
      // The whole curve is built before either table is written, so a curve file that BuildCurve
      // rejects leaves both tables untouched. Both are then written from the same rows.
      const auto rows =
          larder::levels::BuildCurve(ReadText(std::filesystem::path(assets) / "levels" / "curve.json"), layouts);
      WriteText(tables / "LvConfig.json", larder::levels::LvConfigText(rows));
      WriteText(tables / "LvGrid.json", larder::levels::LvGridText(rows, layouts));
      std::cout << "wrote " << rows.size() << " levels over " << layouts.size() << " layouts\n";
      return 0;
    }
    options.tables = tables.string();
    // Exactly one subcommand is required, so reaching this point means "check", and its result
    // becomes the exit code.
    return larder::levels::RunCheck(options);
  } catch (const std::exception& e) {
    std::cerr << "larder-levels: " << e.what() << "\n";
    return 1;
  }
}
