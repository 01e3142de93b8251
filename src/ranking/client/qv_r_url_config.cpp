/*
 * Maps each action to its path and prepares the base addresses that the paths are appended to.
 */
#include "ranking/client/qv_r_url_config.h"

namespace larder::ranking {

namespace {

// Each action's attribute, in the order of the enumerators' values.
constexpr MemberStrAttribute kActionAttributes[] = {
    {"v2/a/commit"}, {"v2/a/fetchRoom"}, {"v2/a/fetchTopHistory"}, {"v2/a/join"},
    {"v2/a/fetch"},  {"v1/r/fetch"},     {"v1/r/commit"},
};

}  // namespace

std::string_view EnumExtend::MemberStr(TAction value) {
  // A negative value turns into a huge index and fails the bound test too.
  const auto index = static_cast<size_t>(value);
  if (index < std::size(kActionAttributes)) return kActionAttributes[index].MemberStr;
  return "";
}

QvRURLConfig QvRURLConfig::ForService(std::string_view base) {
  std::string root(base);
  // An empty base stays empty instead of becoming a bare "/".
  if (!root.empty() && root.back() != '/') root += '/';
  QvRURLConfig urls;
  urls.RANKING = root;
  urls.ACTIVITY = root;
  return urls;
}

}  // namespace larder::ranking
