// Asset searches for authoring tools. The game carries no asset database, so every search finds nothing; what
// works are the caches and the look-up of a subtype by its class name among the types registered for it. All
// static and process-wide.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/core/singleton_temp_mono.h"

namespace larder {

class AssetsTool {
 public:
  AssetsTool() = delete;

  template <class T>
  static std::vector<T*> FindAssets(std::string_view searchInFolder) {
    std::vector<std::string> folders;
    if (!searchInFolder.empty()) folders.emplace_back(searchInFolder);
    return FindAssets<T>("t:" + ShortTypeName(typeid(T)), folders);
  }
  template <class T>
  static std::vector<T*> FindAssets(std::string_view /*filter*/, std::span<const std::string> /*foldersToSearch*/) {
    return {};
  }
  template <class T>
  static T* FindAsset(std::string_view searchInFolder) {
    const std::vector<T*> found = FindAssets<T>(searchInFolder);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  static T* FindAssetByName(std::string_view /*name*/) {
    return nullptr;
  }
  template <class T>
  static T* LoadAssetAtPath(std::string_view /*path*/) {
    return nullptr;
  }
  template <class T>
  static T* CreateScriptableObject(std::string_view /*path*/) {
    return nullptr;
  }
  template <class T>
  static T* FindOrCreateScriptableObject(std::string_view /*folder*/, std::string_view /*fileName*/) {
    return nullptr;
  }
  template <class T>
  static T* FindPrefabAssets(std::string_view /*fileName*/, std::string_view /*foldersToSearch*/) {
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindPrefabAssets() {
    return FindPrefabAssets<T>(std::span<const std::string>());
  }
  template <class T>
  static std::vector<T*> FindPrefabAssets(std::string_view foldersToSearch) {
    const std::string folder(foldersToSearch);
    return FindPrefabAssets<T>(std::span<const std::string>(&folder, 1));
  }
  template <class T>
  static std::vector<T*> FindPrefabAssets(std::span<const std::string> /*foldersToSearch*/) {
    return {};
  }

  // `t` followed by the assets found for T, searched for once and then cached.
  template <class T>
  static std::vector<T*> FindCacheAssets(T* t, std::string_view searchInFolder) {
    auto [cached, fresh] = Caches().try_emplace(typeid(T));
    if (fresh) {
      for (T* found : FindAssets<T>(searchInFolder)) cached->second.push_back(found);
    }
    std::vector<T*> out{t};
    for (void* entry : cached->second) out.push_back(static_cast<T*>(entry));
    return out;
  }
  static void ClearCacheAssets() { Caches().clear(); }
  static void ClearCacheTypes();

  // The script names of T: one empty entry, since the game keeps no scripts apart from their types.
  template <class T>
  static const std::vector<std::string>& GetAllTypeScripts() {
    return TypeScriptCaches().try_emplace(typeid(T), std::vector<std::string>{std::string()}).first->second;
  }

  // Makes Derived findable by its class name under each of the bases given.
  template <class Derived, class... Bases>
  static void RegisterType() {
    static_assert((std::is_base_of_v<Bases, Derived> && ...), "register a type under its own bases");
    Registry().push_back({typeid(Derived), ShortTypeName(typeid(Derived)), {std::type_index(typeid(Bases))...}});
  }
  // The first registered type under T of that class name, remembered once found; T itself, remembering nothing,
  // when there is none.
  template <class T>
  static std::type_index GetSubTypeByName(std::string_view name) {
    return SubTypeByName(typeid(T), name);
  }

 private:
  struct RegisteredType {
    std::type_index type;
    std::string name;
    std::vector<std::type_index> bases;
  };
  static std::map<std::type_index, std::vector<void*>>& Caches();
  static std::map<std::type_index, std::vector<std::string>>& TypeScriptCaches();
  static std::map<std::string, std::type_index, std::less<>>& TypeCaches();
  static std::vector<RegisteredType>& Registry();
  static std::type_index SubTypeByName(std::type_index base, std::string_view name);
};

}  // namespace larder
