#pragma once
// NevoaCorrenteza: the updraft's mist, its picture repeated over a
// rectangle centred on the node and scrolling upward without end.
#include <memory>

#include "motor/core/node2d.hpp"
#include "motor/render/texture.hpp"

class NevoaCorrenteza : public motor::Node2D {
public:
    static constexpr const char* IMAGEM = "arte/fx/correnteza_nevoa.png";
    static constexpr double PASSO = 64.0;    // px of scroll per loop
    static constexpr double DURACAO = 1.2;   // s per loop

    explicit NevoaCorrenteza(motor::Vec2 tamanho);

    motor::Vec2 tamanho;
    double deslocamento = 0.0;  // 0..PASSO

    void _process(double dt) override;
    void _draw(motor::Canvas& canvas) override;

private:
    std::shared_ptr<motor::Texture> _textura;
};
