#pragma once
#include "tela.hpp"

// The painted world map: the town in its ring of mountains, with a landmark
// beside each of the nine map points and the road that joins them in order.
class DesenhoMapa {
public:
    static constexpr int LARGURA = 480;
    static constexpr int ALTURA = 400;

    static Tela mapa();
};
