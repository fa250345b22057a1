/*
 * Turns drawn text into a canvas: splits it into rows, trims the blank ones at both ends, then
 * sets one pixel per known character. The longest row gives the width.
 */
#include "mapa_pixels.hpp"

#include <cstdio>
#include <string>
#include <vector>

Tela MapaPixels::ler(std::string_view texto, const std::map<char, Cor>& paleta) {
    std::vector<std::string_view> linhas;
    size_t inicio = 0;
    // The <= also yields the empty piece after a final line break; the trimming below drops it.
    while (inicio <= texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    auto vazia = [](std::string_view l) { return l.find_first_not_of(" \t\r") == std::string_view::npos; };
    while (!linhas.empty() && vazia(linhas.front())) linhas.erase(linhas.begin());
    while (!linhas.empty() && vazia(linhas.back())) linhas.pop_back();

    size_t largura = 0;
    for (auto l : linhas) largura = std::max(largura, l.size());
    Tela tela(static_cast<int>(largura), static_cast<int>(linhas.size()));
    for (size_t y = 0; y < linhas.size(); ++y)
        for (size_t x = 0; x < linhas[y].size(); ++x) {
            char c = linhas[y][x];
            if (c == '.' || c == ' ' || c == '\r') continue;
            auto it = paleta.find(c);
            // An unknown character is reported and its pixel stays transparent; reading goes on.
            if (it == paleta.end()) {
                std::fprintf(stderr, "gerador_arte: character '%c' is not in the palette\n", c);
                continue;
            }
            tela.por(static_cast<int>(x), static_cast<int>(y), it->second);
        }
    return tela;
}
