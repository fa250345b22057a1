#pragma once
// What the headless runner reports about a running game, as JSON.
#include <nlohmann/json.hpp>

namespace motor {
class SceneTree;
}

namespace cenas {

nlohmann::json relatorio_ensaio(motor::SceneTree& tree);

}  // namespace cenas
