/*
 * Builds one shared look for both loading scenes, then binds the framework's logic to its bar and
 * label. BuildLook must run first, because the logic takes references to widgets that it creates.
 * The main scene differs only in adding the persistent group before the look and in the logic it
 * binds.
 */
#include "app/scenes/loading_scenes.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "framework/ports.h"
#include "framework/scenes/loading_scenes.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_progress.h"

namespace larder {
namespace {

using engine::Node;

// Borrowed pointers to the two widgets the loading logic drives; they belong to the bar's nodes.
struct LoadingWidgets {
  UIProgress* bar;
  UITexts* label;
};

LoadingWidgets BuildLook(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<engine::Canvas>();
  kit::Room(canvas, 0.3f);

  // A shelf of goods under the title.
  Node& shelf = canvas.AddUiChild("shelf");
  shelf.Place({0.5f, 0.5f}, {0, 180}, {760, 230});
  // The orange style supplies the form, and the lines below replace its colours with wood tones.
  engine::ShapeStyle wood = kit::Chunky(kit::Tone::Orange, 28, 22);
  wood.top = kit::kWoodLight;
  wood.bottom = kit::kWoodDark;
  wood.lip.color = engine::Color::Rgb(0xA8642A);
  wood.outlineColor = engine::Color::Rgb(0xA8642A);
  shelf.Add<engine::Shape>(wood);
  Node& goods = kit::Row(shelf, 10);
  goods.SetAnchoredPosition({0, 14});
  for (const char* sprite : {"apple", "cheese", "cupcake", "teapot", "avocado"}) kit::Icon(goods, sprite, 136);

  Node& title = canvas.AddUiChild("title");
  title.Place({0.5f, 0.5f}, {0, 480}, {900, 220});
  kit::Title(title, "Larder", 190, kit::ColorsOf(kit::Tone::Orange).lip);

  Node& bar = kit::Bar(canvas, "bar", {.size = {720, 70}, .value = 0, .text = " "});
  bar.SetAnchors({0.5f, 0}, {0.5f, 0});
  bar.SetAnchoredPosition({0, 330});
  // This relies on the kit's bar having a "fill" child with a UIProgress, and a UIProgressWidget
  // on the bar itself. A change to the kit's bar must keep both, as the lookups are dereferenced
  // directly.
  return {bar.Find("fill")->Get<UIProgress>(), bar.Get<UIProgressWidget>()->progressText.Get()};
}

}  // namespace

void BuildMainLoadingScene(Node& root, const std::vector<NamedTemplate>& managers) {
  AddPersistentGroup(root, managers);
  LoadingWidgets w = BuildLook(root);
  AddMainLoadingLogic(root, *w.bar, *w.label);
}

void BuildGameLoadingScene(Node& root) {
  LoadingWidgets w = BuildLook(root);
  AddGameLoadingLogic(root, *w.bar, *w.label);
}

}  // namespace larder
