#pragma once
// RochaQuebravel: an obstacle on the terrain layer that only the right help
// clears.
//   - breakable rock (glyph `D`): one solid tile; breaks when the player runs
//     into it riding Antonia.
//   - iron wall (glyph `z`, exige_ferro): a solid column four tiles high;
//     breaks when she runs into it with iron water in her tank at a
//     horizontal speed of at least VELOCIDADE_ARIETE. Riding does not help.
// The test is made once per entry of the player's body into "Gatilho". A
// broken obstacle stops being solid at the end of that physics step, fades
// out and is removed for the rest of the run.
//
// Children, found by name when it enters the scene: "Forma" (the solid
// shape), "Visual" (the centred picture), "Gatilho" (the trigger area).
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/physics/area.hpp"
#include "motor/physics/collision_shape.hpp"
#include "motor/physics/static_body.hpp"

class RochaQuebravel : public motor::StaticBody {
public:
    static constexpr double VELOCIDADE_ARIETE = 100.0;  // px/s, either way
    static constexpr double TEMPO_QUEBRA = 0.2;         // the fade, s
    static constexpr const char* IMAGEM_ROCHA = "arte/objetos/rocha.png";
    static constexpr const char* IMAGEM_PAREDE = "arte/objetos/parede_ferro.png";
    static constexpr motor::Vec2 TAMANHO_ROCHA{16.0, 16.0};
    static constexpr motor::Vec2 TAMANHO_PAREDE{16.0, 64.0};
    // The iron wall's band reaches 4.8 px beyond each side face.
    static constexpr motor::Vec2 GATILHO_PAREDE{25.6, 64.0};
    // The wall stands on its glyph's cell and the three cells above it.
    static constexpr double ELEVACAO_PAREDE = 24.0;
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    RochaQuebravel();

    // The complete pieces, not yet placed.
    static std::unique_ptr<RochaQuebravel> criar_rocha();
    static std::unique_ptr<RochaQuebravel> criar_parede_ferro();

    bool exige_ferro = false;

    bool quebrando() const { return _quebrando; }

    void _ready() override;

private:
    static std::unique_ptr<RochaQuebravel> _montar(motor::Vec2 solido, motor::Vec2 gatilho, const char* imagem);
    void _ao_entrar(motor::Node* corpo);
    void _quebrar();

    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Node2D> _visual;
    motor::Handle<motor::Area> _gatilho;
    bool _quebrando = false;
};
