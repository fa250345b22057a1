#include "scripts/modal_historia.hpp"

#include "motor/core/scene_tree.hpp"
#include "scripts/jogo.hpp"

ModalHistoria::ModalHistoria() : motor::Node("ModalHistoria") {}

void ModalHistoria::_ready() {
    process_mode = motor::ProcessMode::Always;
    tree()->paused = true;
}

void ModalHistoria::_comecar() {
    if (is_queued_for_deletion()) return;
    if (nao_mostrar_mais) {
        if (Jogo* jogo = Jogo::instancia()) {
            jogo->historia_vista = true;
            jogo->salvar();
        }
    }
    tree()->paused = false;
    queue_free();
}
