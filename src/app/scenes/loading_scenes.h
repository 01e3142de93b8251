// The two loading scenes' looks: the pantry backdrop, the title, the bar and the percentage, with the
// framework's loading logic bound to them; the main loading scene also holds the persistent managers.
#pragma once

#include <vector>

#include "engine/node.h"
#include "framework/core/named_template.h"

namespace larder {

void BuildMainLoadingScene(engine::Node& root, const std::vector<NamedTemplate>& managers);
void BuildGameLoadingScene(engine::Node& root);

}  // namespace larder
