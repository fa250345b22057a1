/*
 * Turns the tank's water type and fill level into a sheet name, loads that sheet and matches its
 * pose to the parent picture.
 */
#include "scripts/garrafa_vezo.hpp"

#include <algorithm>
#include <cmath>

GarrafaVezo::GarrafaVezo(Vezo* vezo) : motor::AnimatedSprite("Garrafa"), _vezo(vezo) { visible = false; }

// Rounds up, so any remainder counts as a started quarter; the clamp makes an empty tank 1, which
// is why _process tests for empty itself.
int GarrafaVezo::nivel(double tanque) {
    int n = static_cast<int>(std::ceil(tanque / Vezo::TANQUE_MAX * NIVEIS));
    return std::clamp(n, 1, NIVEIS);
}

std::string GarrafaVezo::nome_agua(Vezo::Agua agua) {
    switch (agua) {
        case Vezo::Agua::SULFUROSA: return "sulfurosa";
        case Vezo::Agua::GASOSA: return "gasosa";
        case Vezo::Agua::FERRUGINOSA: return "ferruginosa";
        default: return "";
    }
}

void GarrafaVezo::_process(double /*dt*/) {
    Vezo* vezo = _vezo.get();
    auto* base = dynamic_cast<motor::AnimatedSprite*>(parent());
    std::string nome = vezo ? nome_agua(vezo->agua) : "";
    if (!vezo || !base || nome.empty() || vezo->tanque <= 0.0) {
        visible = false;
        return;
    }
    std::string chave = nome + "_" + std::to_string(nivel(vezo->tanque));
    // Loads a sheet only when water or level changes; hiding keeps the key, so the same bottle
    // returns without a load.
    if (chave != _chave) {
        frames = Vezo::animacoes_da_folha(PASTA + chave + ".png");
        _chave = chave;
    }
    visible = true;
    centered = base->centered;
    offset = base->offset;
    flip_h = base->flip_h;
    set_animation(base->get_animation());
    set_frame(base->get_frame());
}
