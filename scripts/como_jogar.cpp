#include "scripts/como_jogar.hpp"

#include "motor/core/scene_tree.hpp"

ComoJogar::ComoJogar() : motor::Node("ComoJogar") {}

void ComoJogar::_ready() {
    process_mode = motor::ProcessMode::Always;
    tree()->paused = true;
}

void ComoJogar::_fechar() {
    if (is_queued_for_deletion()) return;
    tree()->paused = false;
    queue_free();
}
