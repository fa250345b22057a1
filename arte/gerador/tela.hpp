#pragma once
#include <string>
#include <utility>
#include <vector>

#include "cor.hpp"

// A picture being drawn: RGBA pixels, transparent at first. Drawing outside
// the picture is clipped. Colours with alpha below 255 blend over what is there.
class Tela {
public:
    Tela() = default;
    Tela(int largura, int altura);

    int largura() const { return _largura; }
    int altura() const { return _altura; }
    bool dentro(int x, int y) const { return x >= 0 && y >= 0 && x < _largura && y < _altura; }

    Cor pixel(int x, int y) const;
    bool opaco(int x, int y) const { return dentro(x, y) && pixel(x, y).a > 0; }
    void por(int x, int y, Cor cor);     // replaces the pixel
    void pintar(int x, int y, Cor cor);  // blends over the pixel

    void retangulo(int x, int y, int largura, int altura, Cor cor);
    void disco(float cx, float cy, float raio, Cor cor);
    void elipse(float cx, float cy, float rx, float ry, Cor cor);
    void linha(int x0, int y0, int x1, int y1, Cor cor);
    void traco(float x0, float y0, float x1, float y1, float espessura, Cor cor);
    void poligono(const std::vector<std::pair<float, float>>& pontos, Cor cor);
    // Vertical gradient over a rectangle, from `topo` at its top row to `base` at its bottom.
    void degrade(int x, int y, int largura, int altura, Cor topo, Cor base);

    // Paints `cor` on every transparent pixel that touches an opaque one
    // (sides only, or sides and corners): the dark rim of a sprite.
    void contornar(Cor cor, bool diagonais = false);
    // Replaces every opaque pixel of colour `de` by `para`.
    void trocar_cor(Cor de, Cor para);

    void colar(const Tela& outra, int x, int y, bool espelhar = false);
    Tela recorte(int x, int y, int largura, int altura) const;
    Tela ampliada(int vezes) const;

    bool salvar_png(const std::string& caminho) const;
    bool salvar_jpg(const std::string& caminho, int qualidade) const;

private:
    int _largura = 0;
    int _altura = 0;
    std::vector<Cor> _pixels;
};
