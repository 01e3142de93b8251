/*
 * Checks the helpers that find templates by name, put sprites on images and look up types. The
 * fixture stands in for the sprite files with a map of sizes, which the world reads through a
 * port, and collects warnings from the log so that tests can compare their text. The type lookups
 * at the end need no world.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/assets/assets_tool.h"
#include "framework/assets/load_mgr.h"
#include "framework/assets/prefab_mgr.h"
#include "framework/assets/sprite_mgr.h"
#include "framework/ports.h"

using namespace engine;
using namespace larder;

namespace {

class Icon : public Component {
 public:
  int variant = 0;
};

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameworkPorts::Of(world).spriteSize = [this](std::string_view name) -> std::optional<glm::ivec2> {
      const auto found = sizes.find(std::string(name));
      return found == sizes.end() ? std::nullopt : std::optional(found->second);
    };
    // The listener captures the fixture, so TearDown must remove it, or a later message would
    // reach an object that is gone.
    listener = Log::AddListener([this](LogType type, const std::string& message, const std::string&) {
      if (type == LogType::Warning) warnings.push_back(message);
    });
  }
  void TearDown() override { Log::RemoveListener(listener); }
  Image& MakeImage(const std::string& sprite) {
    Node& node = world.SceneRoot().AddUiChild("img");
    // A size that belongs to neither sprite in the map, so it shows whether a call changed it.
    node.SetSize({5, 5});
    return node.Add<Image>(sprite);
  }

  std::map<std::string, glm::ivec2> sizes{{"coin", {64, 32}}, {"Elements/gem", {10, 12}}};
  std::vector<std::string> warnings;
  int listener = 0;
  // Declared last and so destroyed first, while the map and the list used by the callbacks still
  // exist.
  World world;
};

TEST_F(AssetsTest, TemplatesAreFoundByExactNameTheEarlierFirst) {
  const auto icon = [](int variant) {
    return NamedTemplate{"tol_01", [variant](Node& node) { node.Add<Icon>().variant = variant; }};
  };
  const std::vector<NamedTemplate> list{{"tol_02", nullptr}, icon(1), icon(2)};
  Node& parent = world.SceneRoot().AddChild("row");
  Icon* made = PrefabMgr::InstancePrefabByName<Icon>(list, "tol_01", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->variant, 1);
  EXPECT_EQ(made->Host().Parent(), &parent);
  EXPECT_EQ(PrefabMgr::GetPrefabByName(list, "TOL_01"), nullptr);
  EXPECT_EQ(PrefabMgr::InstancePrefabByName<Icon>(list, "tol_02", parent), nullptr);
  // Only the entry that was found but has no builder gives a warning; the name in another case was
  // simply not matched.
  EXPECT_EQ(warnings, std::vector<std::string>{"prefab name = tol_02 is null"});
}

TEST_F(AssetsTest, SpritesTakeTheirFilesSizeFoundOrNot) {
  SpriteMgr& mgr = world.SceneRoot().AddChild("sprites").Add<SpriteMgr>();
  mgr.resSprites = {"coin", "Elements/gem"};
  Image& image = MakeImage("coin");
  // True keeps the image's size and false takes the sprite's. The flag of LoadTexture works the
  // other way round: there true takes the sprite's size.
  mgr.RefreshImageByName(image, "Elements/gem", true);
  EXPECT_EQ(image.Sprite(), "Elements/gem");
  EXPECT_EQ(image.Host().Size(), glm::vec2(5, 5));
  mgr.RefreshImageByName(image, "coin", false);
  EXPECT_EQ(image.Host().Size(), glm::vec2(64, 32));
  // An unknown name keeps the sprite, and the image still takes its size.
  image.Host().SetSize({5, 5});
  mgr.RefreshImageByName(image, "star", false);
  EXPECT_EQ(image.Sprite(), "coin");
  EXPECT_EQ(image.Host().Size(), glm::vec2(64, 32));
  EXPECT_EQ(warnings, std::vector<std::string>{"star not find img.node = img"});
}

TEST_F(AssetsTest, LoadMgrPutsASpriteByPath) {
  Image& image = MakeImage("coin");
  LoadMgr& loader = LoadMgr::Ins(world);
  loader.LoadTexture(image, "Elements/pear", true);
  EXPECT_EQ(image.Sprite(), "coin");
  EXPECT_EQ(warnings.back(), "LoadTexture Elements/pear not Find");
  loader.LoadTexture(image, "Elements/gem", false);
  EXPECT_EQ(image.Sprite(), "Elements/gem");
  EXPECT_EQ(image.Host().Size(), glm::vec2(5, 5));
  loader.LoadTexture(image, "coin", true);
  EXPECT_EQ(image.Host().Size(), glm::vec2(64, 32));
}

struct Element {
  virtual ~Element() = default;
};
struct Cheese : Element {};

TEST(AssetsTool, SearchesFindNothingButCachesAndSubtypesWork) {
  EXPECT_TRUE(AssetsTool::FindAssets<Icon>("Elements").empty());
  EXPECT_EQ(AssetsTool::FindAsset<Icon>("Elements"), nullptr);
  EXPECT_TRUE(AssetsTool::FindPrefabAssets<Icon>().empty());
  Icon* given = nullptr;
  const std::vector<Icon*> cached = AssetsTool::FindCacheAssets<Icon>(given, "Elements");
  // The given pointer comes back as the single entry, even though it is null.
  EXPECT_EQ(cached, std::vector<Icon*>{given});
  EXPECT_EQ(AssetsTool::GetAllTypeScripts<Icon>(), std::vector<std::string>{""});

  // A miss is not remembered: a type registered later is found.
  EXPECT_EQ(AssetsTool::GetSubTypeByName<Element>("Cheese"), std::type_index(typeid(Element)));
  AssetsTool::RegisterType<Cheese, Element>();
  EXPECT_EQ(AssetsTool::GetSubTypeByName<Element>("Cheese"), std::type_index(typeid(Cheese)));
  // Element isn't registered under Icon, so this falls back to Icon.
  EXPECT_EQ(AssetsTool::GetSubTypeByName<Icon>("Element"), std::type_index(typeid(Icon)));
  AssetsTool::ClearCacheTypes();
  AssetsTool::ClearCacheAssets();
}

}  // namespace
