/*
 * Packs labelled pictures into one sheet in two passes. The first finds a place for each picture
 * and, from that, the height of the sheet; the second paints label, checkerboard and picture at
 * those places. lugares and figuras share their index, so both passes must go in the same order.
 */
#include "folha_contato.hpp"

#include <algorithm>

#include "letreiro.hpp"
#include "paleta.hpp"

Tela FolhaContato::montar(const std::vector<std::pair<std::string, Tela>>& figuras, int escala) {
    int largura = LARGURA_MINIMA;
    for (const auto& [nome, tela] : figuras) largura = std::max(largura, tela.largura() * escala + 2 * MARGEM);

    // Shelf packing: left to right, a new shelf when a picture does not fit.
    struct Lugar { int x, y; };
    std::vector<Lugar> lugares;
    int x = MARGEM, y = MARGEM, altura_prateleira = 0;
    const int rotulo = Letreiro::ALTURA_LETRA + 3;
    for (const auto& [nome, tela] : figuras) {
        // The label can be wider than the picture, so the wider of the two sets the slot.
        int l = std::max(tela.largura() * escala, Letreiro::largura(nome)), a = tela.altura() * escala + rotulo;
        // The x > MARGEM test keeps an item too wide for any shelf from leaving an empty one
        // behind.
        if (x + l > largura - MARGEM && x > MARGEM) {
            x = MARGEM;
            y += altura_prateleira + MARGEM;
            altura_prateleira = 0;
        }
        lugares.push_back({x, y});
        x += l + MARGEM;
        altura_prateleira = std::max(altura_prateleira, a);
    }
    Tela folha(largura, y + altura_prateleira + MARGEM);
    folha.retangulo(0, 0, folha.largura(), folha.altura(), Cor::hex("#3a3046"));
    for (size_t i = 0; i < figuras.size(); ++i) {
        const auto& [nome, tela] = figuras[i];
        Letreiro::escrever(folha, lugares[i].x, lugares[i].y, nome, Paleta::CREME);
        int topo = lugares[i].y + rotulo;
        Tela grande = tela.ampliada(escala);
        // Checkerboard behind the picture, 8 px squares.
        for (int j = 0; j < grande.altura(); ++j)
            for (int k = 0; k < grande.largura(); ++k)
                folha.por(lugares[i].x + k, topo + j, ((k / 8 + j / 8) % 2) ? Cor::hex("#8e8a96") : Cor::hex("#b8b4bf"));
        // Pasting blends, so the checkerboard shows through transparent pixels.
        folha.colar(grande, lugares[i].x, topo);
    }
    return folha;
}
