#include "cenas/relatorio_ensaio.hpp"

#include "motor/core/scene_tree.hpp"

namespace cenas {

nlohmann::json relatorio_ensaio(motor::SceneTree& tree) {
    nlohmann::json r;
    r["cena"] = tree.current_scene_path();
    r["quadros_fisica"] = tree.physics_frames();
    r["quadros"] = tree.process_frames();
    r["nos"] = tree.node_count();
    r["pausado"] = tree.paused;
    return r;
}

}  // namespace cenas
