// The developer scene "TestBed": one scene that carries every small test component, each on objects of its own,
// with a button for every action they offer and a console of the lines they log. Reached with --scene TestBed.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/world.h"

namespace larder {

inline constexpr const char* kTestBedScene = "TestBed";

void BuildTestBedScene(engine::Node& root);
// Adds "testbed" to a drive's state reply while the scene is open: where its moving objects stand.
void DescribeTestBed(engine::World& world, nlohmann::ordered_json& reply);

}  // namespace larder
