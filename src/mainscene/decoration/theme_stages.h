// The stage templates of the themes, one for each row of the stage table and named by its theme id: each a
// furnished place with four sub-elements that improve over four levels, the role figure of each theme level, the
// speech bubble and the upgrade buttons.
#pragma once

#include <vector>

#include "framework/core/named_template.h"

namespace larder {

std::vector<NamedTemplate> ThemeStageTemplates();

}  // namespace larder
