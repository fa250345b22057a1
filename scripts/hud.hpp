#pragma once
// Hud: the in-level display over the level. Three rows from the top-left
// corner: the drops held; the bottle with the water bar and five hearts; the
// level's five crystal slots. It reads Jogo, the player (the first member of
// the group "vezo") and the running level's id, every frame, and changes
// nothing.
//
// The level scenes place it (see cenas::adicionar_interface_da_fase).
#include <array>
#include <memory>
#include <string>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/render/canvas_layer.hpp"

namespace motor {
class Label2D;
class Node2D;
class Sprite;
class Texture;
}  // namespace motor

class Hud : public motor::CanvasLayer {
public:
    static constexpr int SLOTS_DE_VIDA = 5;
    static constexpr int SLOTS_DE_CRISTAL = 5;
    static constexpr int ESPACO = 4;  // between the elements of a row
    static constexpr motor::Vec2 LINHA_GOTAS{8, 6};
    static constexpr motor::Vec2 LINHA_AGUA{8, 28};
    static constexpr motor::Vec2 LINHA_CRISTAIS{8, 50};
    static constexpr int TAMANHO_FONTE = 12;
    static constexpr motor::Color COR_GOTAS{0.949f, 0.875f, 0.659f, 1.0f};
    static constexpr double BARRA_LARGURA = 40.0;
    static constexpr double BARRA_ALTURA = 6.0;
    static constexpr motor::Color COR_FUNDO_BARRA{0.1f, 0.09f, 0.14f, 0.9f};
    static constexpr motor::Color COR_SEM_AGUA{0.5f, 0.5f, 0.5f, 1.0f};
    // Dark things must read over dark skies too: the count has a dark
    // outline, and the bar and the crystal slots sit on a pale backing.
    static constexpr int CONTORNO_GOTAS = 3;
    static constexpr motor::Color COR_CONTORNO{26 / 255.0f, 16 / 255.0f, 36 / 255.0f, 1.0f};  // #1a1024
    static constexpr motor::Color COR_APOIO{181 / 255.0f, 167 / 255.0f, 194 / 255.0f, 0.6f};  // #b5a7c2
    static constexpr double MARGEM_MOLDURA = 1.0;  // around the water bar
    static constexpr double MARGEM_APOIO = 2.0;    // around the crystal slots

    static constexpr const char* ICONE_GOTA = "arte/ui/gota.png";
    static constexpr const char* ICONE_GARRAFA = "arte/ui/garrafa.png";
    static constexpr const char* CORACAO_CHEIO = "arte/ui/coracao_cheio.png";
    static constexpr const char* CORACAO_VAZIO = "arte/ui/coracao_vazio.png";
    static constexpr const char* CRISTAL = "arte/ui/cristal.png";
    static constexpr const char* CRISTAL_VAZIO = "arte/ui/cristal_vazio.png";

    explicit Hud(int camada);

    // "%03d": at least three digits.
    static std::string formatar_gotas(int gotas);
    // The bar's colour for a water type (Vezo::Agua as a number).
    static motor::Color cor_da_agua(int agua);

    // What is shown, for tests and tools.
    std::string texto_gotas() const;
    bool coracao_cheio(int i) const;
    bool cristal_pego(int i) const;
    double largura_da_barra() const;
    motor::Color cor_da_barra() const;

    void _ready() override;
    void _process(double dt) override;

private:
    void _atualizar_contagens();
    void _atualizar_barra();
    std::string _fase() const;

    motor::Handle<motor::Label2D> _rotulo;
    std::array<motor::Handle<motor::Sprite>, SLOTS_DE_VIDA> _coracoes;
    std::array<motor::Handle<motor::Sprite>, SLOTS_DE_CRISTAL> _cristais;
    std::array<bool, SLOTS_DE_VIDA> _cheio{};
    std::array<bool, SLOTS_DE_CRISTAL> _pego{};
    motor::Handle<motor::Sprite> _preenchimento;
    double _largura = 0.0;
    motor::Color _cor = COR_SEM_AGUA;
    std::shared_ptr<motor::Texture> _coracao_cheio, _coracao_vazio, _cristal, _cristal_vazio;
};
