#pragma once
// Antonia: the mount (glyph `I`). She walks to and fro on her own, turning
// only at walls, until the player touches her; then the player rides her:
// Antonia follows her, drawn behind her, and the player's `montando_antonia`
// is set (she moves faster and breaks breakable rocks). The next life the
// player loses throws her off; Antonia can be mounted again TEMPO_REAPARECER
// seconds later.
#include <cstdint>
#include <memory>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/physics/character_body.hpp"

namespace motor {
class AnimatedSprite;
class Area;
class CollisionShape;
}  // namespace motor
class Vezo;

class Antonia : public motor::CharacterBody {
public:
    static constexpr double VELOCIDADE_PATRULHA = 30.0;
    static constexpr double GRAVIDADE = 900.0;
    static constexpr double TEMPO_REAPARECER = 3.0;
    static constexpr uint32_t CAMADA_TERRENO = 1;
    static constexpr uint32_t CAMADA_JOGADOR = 2;
    static constexpr uint32_t CAMADA_CRIATURAS = 4;
    // Her body: a capsule lying on its side, as tall as it is wide (so a
    // circle), standing on the origin.
    static constexpr double RAIO = 10.0;
    static constexpr double ALTURA_CORPO = 20.0;
    static constexpr motor::Vec2 CENTRO_CORPO{0.0, -10.0};
    static constexpr motor::Vec2 TAMANHO_TOQUE{28.0, 20.0};
    // Where she is while ridden, from the player's origin: 2 px up and
    // 2 px behind the way the player faces (x is times -direcao).
    static constexpr double ATRAS = 2.0;
    static constexpr double ACIMA = 2.0;
    static constexpr int PROFUNDIDADE_MONTADA = -1;  // drawn behind the player
    static constexpr const char* IMAGEM = "arte/objetos/antonia.png";
    static constexpr int QUADROS = 2;
    static constexpr double FPS = 6.0;
    static constexpr const char* NOME_TOQUE = "Toque";
    static constexpr const char* NOME_FORMA = "Forma";

    // The mount with her children "Visual", "Forma" and "Toque".
    Antonia();
    // Antonia at pos (her cell's centre).
    static std::unique_ptr<Antonia> criar(motor::Vec2 pos);

    int direcao = 1;  // +1 right, -1 left

    // The player riding her, or null.
    Vezo* cavaleiro() const { return _cavaleiro.get(); }
    // True from a dismount until "Toque" is on again.
    bool descansando() const { return _descansando; }

    void _ready() override;
    void _physics_process(double dt) override;

private:
    void _ao_tocar(motor::Node* corpo);
    void _desmontar();
    void _espelhar(bool esquerda);

    motor::Handle<Vezo> _cavaleiro;
    motor::Handle<motor::AnimatedSprite> _visual;
    motor::Handle<motor::CollisionShape> _forma;
    motor::Handle<motor::Area> _toque;
    bool _descansando = false;
};
