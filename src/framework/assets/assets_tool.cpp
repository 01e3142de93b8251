/*
 * Holds the process-wide tables behind the asset searches and resolves class names to types,
 * trying names already found before it walks the registry in order of registration.
 */
#include "framework/assets/assets_tool.h"

#include <algorithm>

namespace larder {

std::map<std::type_index, std::vector<void*>>& AssetsTool::Caches() {
  static std::map<std::type_index, std::vector<void*>> caches;
  return caches;
}

std::map<std::type_index, std::vector<std::string>>& AssetsTool::TypeScriptCaches() {
  static std::map<std::type_index, std::vector<std::string>> typeScriptCaches;
  return typeScriptCaches;
}

std::map<std::string, std::type_index, std::less<>>& AssetsTool::TypeCaches() {
  static std::map<std::string, std::type_index, std::less<>> typeCaches;
  return typeCaches;
}

std::vector<AssetsTool::RegisteredType>& AssetsTool::Registry() {
  // Built on the first call, so types can register even during the static initialisation of other
  // files.
  static std::vector<RegisteredType> registry;
  return registry;
}

// The registry stays, so a forgotten name is found again by the next walk.
void AssetsTool::ClearCacheTypes() {
  TypeScriptCaches().clear();
  TypeCaches().clear();
}

std::type_index AssetsTool::SubTypeByName(std::type_index base, std::string_view name) {
  if (const auto cached = TypeCaches().find(name); cached != TypeCaches().end()) return cached->second;
  for (const RegisteredType& type : Registry()) {
    if (type.name == name && std::find(type.bases.begin(), type.bases.end(), base) != type.bases.end()) {
      TypeCaches().emplace(std::string(name), type.type);
      return type.type;
    }
  }
  // A miss is not cached, so a type registered later can still be found.
  return base;
}

}  // namespace larder
