#pragma once
// Trampolim: the trampoline (glyph `J`). Each time the player enters it,
// from above or from the side, her vertical speed becomes IMPULSO (upward);
// her horizontal speed stays.
//
// Its bottom lies on its origin (the cell centre). The level builder makes
// it with Trampolim::criar.
#include <memory>

#include "motor/physics/area.hpp"

class Trampolim : public motor::Area {
public:
    static constexpr double IMPULSO = -520.0;  // px/s
    static constexpr const char* IMAGEM = "arte/objetos/trampolim.png";
    static constexpr motor::Vec2 TAMANHO{32.0, 16.0};
    static constexpr motor::Vec2 POSICAO_FORMA{0.0, -8.0};

    // The trampoline with its shape and its picture "Visual".
    Trampolim();
    static std::unique_ptr<Trampolim> criar(motor::Vec2 pos);

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);
};
