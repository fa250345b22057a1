#pragma once
// The player's small stage with what the enemies' tests add: putting a
// piece in the level, a slot between two walls that keeps a walker in
// place, one steam burst, and the player's signals in order.
#include <memory>
#include <string>
#include <vector>

#include "testes/scripts/teste_vezo_palco.hpp"

namespace inimigos_teste {

class InimigosTeste : public vezo_teste::VezoTeste {
protected:
    // Adds a piece to the level, after everything added so far (so it steps
    // after the player when she is already there).
    template <typename T>
    T* por(std::unique_ptr<T> peca) {
        return tree->current_scene()->add_child(std::move(peca));
    }
    // Walls three cells high on both sides of column `x` of the floor: the
    // slot between them is 16 px wide, centred on x = 16x + 8.
    void baia(int x) {
        for (int y = vezo_teste::LINHA_CHAO - 3; y < vezo_teste::LINHA_CHAO; ++y) {
            blocos(x - 1, x - 1, y);
            blocos(x + 1, x + 1, y);
        }
    }
    // One step in which she bursts (a tank of sulphur water first).
    void vapor() {
        vezo->encher(Vezo::Agua::SULFUROSA);
        apertar("vapor");
        passo();
        soltar("vapor");
    }
    void escutar() {
        vezo->machucou.connect(nullptr, [this](int v) { eventos.push_back("machucou " + std::to_string(v)); });
        vezo->morreu.connect(nullptr, [this] { eventos.push_back("morreu"); });
    }
    std::vector<std::string> eventos;
};

}  // namespace inimigos_teste
