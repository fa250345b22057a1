#pragma once
// Npc: a talking character, scenery with a voice. Shows its name above its
// head; when the player walks into its listening circle a speech balloon
// shows its next line (one per visit, back to the first after the last),
// and hides when she walks away. It blocks nothing.
//
// Its creator sets nome, falas and textura before it enters the scene; the
// parts are built then. The origin is the character's feet (a cell bottom).
#include <memory>
#include <string>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"
#include "motor/physics/area.hpp"
#include "motor/render/label_2d.hpp"
#include "motor/render/texture.hpp"

class Npc : public motor::Node2D {
public:
    static constexpr double ALCANCE = 40.0;  // listening radius, px
    static constexpr double PES = 44.0;      // the figure's top above the origin
    static constexpr motor::Vec2 POS_NOME{-40.0, -56.0};
    static constexpr double LARGURA_NOME = 80.0;
    static constexpr motor::Vec2 POS_BALAO{-70.0, -80.0};
    static constexpr double LARGURA_BALAO = 140.0;
    static constexpr int TAMANHO_FONTE = 8;
    static constexpr int CONTORNO_BALAO = 3;
    // The name wears the balloon's dark outline too, so it reads over pale
    // walls and skies.
    static constexpr int CONTORNO_NOME = 3;
    // The figure stands behind the player, who is never hidden by a
    // character she passes; the name and the balloon stay in front.
    static constexpr int PROFUNDIDADE = -1;
    static constexpr motor::Color COR_NOME{0.949f, 0.875f, 0.659f, 1.0f};
    static constexpr motor::Color COR_BALAO{251 / 255.0f, 247 / 255.0f, 241 / 255.0f, 1.0f};  // #fbf7f1
    static constexpr motor::Color COR_CONTORNO{26 / 255.0f, 16 / 255.0f, 36 / 255.0f, 1.0f};  // #1a1024
    static constexpr uint32_t CAMADA_JOGADOR = 2;

    // The five characters of the level grids, by glyph.
    struct Personagem {
        char glifo;
        const char* nome;
        const char* arquivo;
        std::vector<std::string> falas;
    };
    static const std::vector<Personagem>& PERSONAGENS();
    // The character of a glyph, or null.
    static const Personagem* personagem(char glifo);

    Npc();
    // A character with its fields set (the picture loaded from `arquivo`).
    static std::unique_ptr<Npc> criar(const std::string& nome, const std::string& arquivo,
                                      const std::vector<std::string>& falas);

    std::string nome;
    std::vector<std::string> falas;
    std::shared_ptr<motor::Texture> textura;

    // Lines shown so far.
    int falas_mostradas() const { return _proxima; }
    motor::Label2D* balao() const { return _balao.get(); }
    motor::Label2D* rotulo() const { return _rotulo.get(); }

    void _ready() override;

private:
    void _ao_entrar(motor::Node* corpo);
    void _ao_sair(motor::Node* corpo);

    int _proxima = 0;
    motor::Handle<motor::Label2D> _rotulo;
    motor::Handle<motor::Label2D> _balao;
};
