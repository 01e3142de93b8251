// Small pieces that the king's treasure, the star exchange and the daily challenge share on screen.
#pragma once

#include <functional>
#include <string>

#include "engine/clock.h"
#include "engine/node.h"

namespace larder {

class UITexts;

// The label of a kit countdown pill.
UITexts& IconClockText(engine::Node& clock);
// The red point at an icon's top-right corner, hidden until shown.
engine::Node& RedPoint(engine::Node& icon);
void SetShown(engine::Node* node, bool shown);
// Writes the time left until `end` (the icon's or the dialog's form), or the time-up text once it has passed;
// false then.
bool ShowTimeLeft(UITexts* text, const engine::LocalTime& end, bool dialogForm);
// Runs a dialog's stored close action once and forgets it.
void RunCloseAction(std::function<void()>& action);
// The node of a home icon in an activity column (left or right), stretched over its slot; null without a free slot.
engine::Node* HomeIconNode(engine::Node& homeRoot, bool left, const std::string& slotName, const std::string& name);

}  // namespace larder
