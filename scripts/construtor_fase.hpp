#pragma once
// ConstrutorFase: builds a level from its grid when the level scene starts,
// and runs the level while it is played.
//
// Every level configuration derives from it: its _ready sets `mapa`,
// `tileset`, `parallax` (and where used `serra`, `espelhada`,
// `sem_checkpoint`, `desafio_id`) and then calls ConstrutorFase::_ready() as
// its last step. The level scene (cenas/fases) fills the five prefabricated
// piece slots before the configuration enters the tree.
//
// The grid is a text of rows, one glyph per 16 px cell; row 0 is the top.
// What each glyph builds is listed in one place: _legenda() in the .cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "motor/core/handle.hpp"
#include "motor/core/math.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/signal.hpp"
#include "motor/physics/tile_layer.hpp"

namespace motor {
class Area;
class Camera;
class ParallaxLayer;
class Sprite;
}  // namespace motor
class Npc;
class Pipoca;
class Vezo;

class ConstrutorFase : public motor::Node2D {
public:
    static constexpr int TILE = 16;
    // How far below the grid's bottom the player falls out of the level.
    static constexpr double MARGEM_QUEDA = 64.0;

    // Tile indices: atlas column of the tile picture.
    static constexpr int GRAMA = 0;
    static constexpr int TERRA = 1;
    static constexpr int DEGRAU = 2;
    static constexpr int MACICO = 3;
    static constexpr int PLATAFORMA = 4;
    static constexpr int GRAMA_BORDA_ESQ = 5;
    static constexpr int GRAMA_BORDA_DIR = 6;
    // Tile pictures with the two grass-edge tiles (7 tiles; the others have 5).
    static constexpr std::array<std::string_view, 5> BORDAS_DE_GRAMA{"praca_dia", "feira", "cachoeira", "recanto",
                                                                      "serra"};
    static constexpr int TILES_COM_BORDAS = 7;
    static constexpr int TILES_SIMPLES = 5;
    // The one-way platform's solid strip, from the tile's top edge.
    static constexpr double PLATAFORMA_TOPO = 4.0;
    static constexpr double PLATAFORMA_ALTURA = 5.0;

    // Background layers: scroll factor and the y of the picture's bottom edge.
    struct Camada {
        std::string_view nome;
        double fator;
        double base_y;
    };
    static constexpr std::array<Camada, 24> CAMADAS{{
        {"ceu_estrelado", 0.05, 200.0},   {"serra_anelar", 0.1, 190.0},      {"serra_anelar_lisa", 0.1, 190.0},
        {"telhados_cidade", 0.25, 236.0}, {"vegetacao", 0.45, 258.0},        {"multidao", 0.55, 244.0},
        {"palace_noite", 0.25, 236.0},    {"parque_fonte", 0.45, 262.0},     {"salao_cassino", 0.2, 270.0},
        {"represa", 0.25, 240.0},         {"zoo_aves", 0.45, 262.0},         {"veu_das_noivas", 0.25, 240.0},
        {"mata_atlantica", 0.45, 268.0},  {"usina_ruinas", 0.25, 240.0},     {"recanto_japones", 0.25, 240.0},
        {"fonte_dos_amores", 0.45, 264.0}, {"sao_domingos_topo", 0.25, 250.0}, {"nuvens", 0.45, 270.0},
        {"estacao_velha", 0.25, 240.0},   {"acampamento", 0.45, 262.0},      {"morro_do_ferro", 0.25, 240.0},
        {"mina_galeria", 0.45, 266.0},    {"camara_magma", 0.2, 270.0},      {"planalto_crateras", 0.25, 236.0},
    }};
    // Layers drawn behind the mountain layer.
    static constexpr std::array<std::string_view, 1> ATRAS_DA_SERRA{"ceu_estrelado"};
    // Every background layer repeats sideways at the view's width.
    static constexpr double REPETICAO_FUNDO = 480.0;
    static constexpr int VEZES_FUNDO = 3;
    static constexpr int PROFUNDIDADE_FUNDO = -100;
    static constexpr double ALTURA_VISTA = 270.0;  // a layer's foot reaches down to here

    // The level run.
    static constexpr double TEMPO_REINICIO = 0.8;  // death -> reload
    static constexpr double TEMPO_SAIDA = 2.5;     // exit -> next scene
    static constexpr double TEMPO_CHEFE = 3.0;     // boss beaten -> next scene
    static constexpr double CAMERA_ALTURA = -60.0;
    static constexpr double CAMERA_SUAVIZACAO = 8.0;
    static constexpr double LARGURA_GATILHO = 16.0;
    static constexpr double ALTURA_CHECKPOINT = 48.0;
    static constexpr double ALTURA_SAIDA = 64.0;
    static constexpr uint32_t CAMADA_JOGADOR = 2;
    static constexpr int CAMADA_MENSAGEM = 40;
    static constexpr motor::Color COR_VEU{0.05f, 0.03f, 0.08f, 0.7f};
    static constexpr motor::Color COR_MENSAGEM{0.949f, 0.875f, 0.659f, 1.0f};
    static constexpr int TAMANHO_MENSAGEM = 20;
    static constexpr const char* MAPA_MUNDO = "cenas/mapa_mundo";
    static constexpr const char* SEM_INICIO = "O mapa não tem um 'N' marcando o início da Vezo.";
    static constexpr const char* CHECKPOINT_APAGADO = "arte/objetos/checkpoint_apagado.png";
    static constexpr const char* CHECKPOINT_ACESO = "arte/objetos/checkpoint_aceso.png";
    static constexpr const char* PLACA_SAIDA = "arte/objetos/saida.png";

    // What the level run needs of a boss: the signal it emits once, as the
    // last step of its victory. Every node under the level that derives from
    // this gets it connected when the level is ready.
    struct Derrotavel {
        virtual ~Derrotavel() = default;
        motor::Signal<> derrotado;
    };

    using Linhas = std::vector<std::string>;
    // A prefabricated piece: makes one fresh instance.
    using Cena = std::function<std::unique_ptr<motor::Node>()>;
    // The crystal piece is made for its level id and its slot, so both are
    // set before it enters the scene.
    using CenaCristal = std::function<std::unique_ptr<motor::Node>(const std::string& fase, int indice)>;

    ConstrutorFase();
    ~ConstrutorFase() override;

    // What a level configuration sets.
    std::string mapa;
    std::string tileset = "praca_provisorio";
    std::string serra = "serra_anelar";
    std::vector<std::string> parallax;
    bool espelhada = false;
    bool sem_checkpoint = false;
    std::string desafio_id;

    // The five prefabricated pieces, set by the level scene.
    Cena vezo_cena;
    Cena gota_cena;
    CenaCristal cristal_cena;
    Cena pombo_cena;
    Cena fonte_cena;

    // Set while the level runs.
    motor::Handle<motor::TileLayer> chao;
    motor::Handle<Vezo> vezo;
    double altura_mapa_px = 0.0;
    bool _concluida = false;

    // The scan is finished; carries the level width in px.
    motor::Signal<int> fase_pronta;

    // The builder start-up; a configuration calls it as its last step.
    void _ready() override;
    // Fall-out.
    void _physics_process(double dt) override;
    // Giving up with "ui_cancel".
    void _unhandled_input(const motor::InputEvent& evento) override;

    // --- The level run -----------------------------------------------------------
    // Waits `atraso` seconds (also while paused), then opens _proxima_cena().
    void voltar_ao_menu(double atraso);
    void _fase_vencida(const std::string& texto, double atraso);
    // The end-of-level message over the level (canvas layer 40).
    void _mostrar_mensagem(const std::string& texto);
    void _ao_ficar_pronta(int largura_px);
    void _chefe_derrotado(double atraso);
    void _on_saida(motor::Node* corpo);
    void _reiniciar();
    // The messages shown in this level run, in order.
    const std::vector<std::string>& _mensagens_mostradas() const { return _mensagens; }

    // --- The grid: reading and position rules --------------------------------
    // Trims the text (characters of code 32 or less at both ends) and splits
    // it at each line feed. Rows themselves are not trimmed.
    static Linhas _ler_mapa(const std::string& texto);
    // The longest row, in cells.
    static int _largura(const Linhas& linhas);
    static motor::Vec2 centro_da_celula(int x, int y);
    static motor::Vec2 base_da_celula(int x, int y);
    // The centre of the lowest cell reached walking down from (x, y) while
    // the next row exists, reaches column x and holds no terrain there.
    static motor::Vec2 _no_chao(const Linhas& linhas, int x, int y);
    // The ground point moved 8 px down: where signs and posts stand.
    static motor::Vec2 linha_do_chao(const Linhas& linhas, int x, int y);
    // The glyph at (x, y), or '\0' outside the grid or beyond a short row.
    static char _glifo(const Linhas& linhas, int x, int y);
    static bool tem_bordas(const std::string& tileset);

    // The tile of a `#` cell: earth under a `#`, else grass.
    int _tile_de_chao(const Linhas& linhas, int x, int y) const;
    // The grass tile of a `#` cell (edge tiles only in an edge tile set).
    int _tile_de_grama(const Linhas& linhas, int x, int y) const;
    // The tile set of `tileset`, built from its picture.
    std::shared_ptr<motor::TileSet> _criar_tileset() const;
    // The background layer names in drawing order (farthest first).
    std::vector<std::string> _ordem_do_fundo() const;
    static const Camada* camada(std::string_view nome);

    // --- Level id and the scene that follows ---------------------------------
    std::string _nome_da_fase() const;
    std::string _proxima_cena() const;
    // The scene path of a level id: "cenas/fases/fase_" + id, "-" written "_".
    static std::string caminho_da_fase(const std::string& id);

    // --- Building -------------------------------------------------------------
    // Reads `mapa`, sets the terrain, builds every piece in scan order, then
    // emits fase_pronta.
    void _construir();
    // One instance of `cena` at `pos`, added to the level; nothing when unset.
    // `ajuste` runs on the piece before it enters the scene.
    motor::Node* _por(const Cena& cena, motor::Vec2 pos, const std::function<void(motor::Node&)>& ajuste = {});
    motor::Node* _por_no_chao(const Cena& cena, const Linhas& linhas, int x, int y,
                              const std::function<void(motor::Node&)>& ajuste = {});
    // Adds a piece to the level node (after every setting made on it).
    motor::Node* _adicionar(std::unique_ptr<motor::Node> peca);
    // A trigger area 16 px wide and `altura` high centred on `pos`, detecting
    // the player layer; returned, not added.
    static std::unique_ptr<motor::Area> _area_de_gatilho(motor::Vec2 pos, double altura);
    // The companion of the Pipoca trigger: a new Pipoca named "Pipoca".
    static std::unique_ptr<Pipoca> _criar_pipoca();
    // A bottom-centred picture named "Visual" (Arte::sprite_base).
    static std::unique_ptr<motor::Sprite> _sprite_base(const std::string& caminho);
    // The background layers, added as the level node's first children;
    // returns how many.
    int _criar_fundo();

protected:
    // One glyph's builder: called with the grid and the cell.
    using Criador = void (ConstrutorFase::*)(const Linhas& linhas, int x, int y);
    static const std::array<Criador, 128>& _legenda();

    // Terrain glyphs.
    void _criar_chao(const Linhas& linhas, int x, int y);
    void _criar_degrau(const Linhas& linhas, int x, int y);
    void _criar_macico(const Linhas& linhas, int x, int y);
    void _criar_plataforma(const Linhas& linhas, int x, int y);
    // The level run's own pieces.
    void _criar_vezo(const Linhas& linhas, int x, int y);
    void _criar_saida(const Linhas& linhas, int x, int y);
    void _criar_checkpoint(const Linhas& linhas, int x, int y);
    // Prefabricated pieces.
    void _criar_gota(const Linhas& linhas, int x, int y);
    void _criar_cristal(const Linhas& linhas, int x, int y);
    void _criar_pombo(const Linhas& linhas, int x, int y);
    void _criar_fonte(const Linhas& linhas, int x, int y);
    void _criar_fonte_valvulas(const Linhas& linhas, int x, int y);
    void _criar_fonte_gasosa(const Linhas& linhas, int x, int y);
    void _criar_fonte_ferro(const Linhas& linhas, int x, int y);
    void _criar_vendedor(const Linhas& linhas, int x, int y);
    void _criar_valvula(const Linhas& linhas, int x, int y);
    void _criar_ponte_oculta(const Linhas& linhas, int x, int y);
    void _criar_alavanca(const Linhas& linhas, int x, int y);
    void _criar_alavanca_balanca(const Linhas& linhas, int x, int y);
    void _criar_portao(const Linhas& linhas, int x, int y);
    void _criar_portao_duplo(const Linhas& linhas, int x, int y);
    void _criar_placa_dupla(const Linhas& linhas, int x, int y);
    // Walking enemies.
    void _criar_capanga(const Linhas& linhas, int x, int y);
    void _criar_queijeiro(const Linhas& linhas, int x, int y);
    void _criar_sacole(const Linhas& linhas, int x, int y);
    void _criar_rocha_quebravel(const Linhas& linhas, int x, int y);
    void _criar_parede_ferro(const Linhas& linhas, int x, int y);
    void _criar_escuro(const Linhas& linhas, int x, int y);
    void _criar_pilha(const Linhas& linhas, int x, int y);
    // The talking characters `a` `d` `j` `s` `b`, by the glyph of the cell.
    void _criar_personagem(const Linhas& linhas, int x, int y);
    void _criar_outdoor(const Linhas& linhas, int x, int y);

public:
    // A talking character with its name, picture and lines, not yet placed.
    static std::unique_ptr<Npc> _criar_npc(const std::string& nome, const std::string& arquivo,
                                           const std::vector<std::string>& falas);

protected:
    // Platforms: light, floating, crumbling.
    void _criar_plataforma_luz(const Linhas& linhas, int x, int y);
    void _criar_plataforma_luz_defasada(const Linhas& linhas, int x, int y);
    void _criar_plataforma_flutuante(const Linhas& linhas, int x, int y);
    void _criar_lotus(const Linhas& linhas, int x, int y);
    void _criar_teleferico(const Linhas& linhas, int x, int y);
    void _criar_piso_cedendo(const Linhas& linhas, int x, int y);
    // Push zones, crates, balloon stones and trampolines.
    void _criar_corrente_agua(const Linhas& linhas, int x, int y);
    void _criar_vento_petalas(const Linhas& linhas, int x, int y);
    void _criar_duto_ar(const Linhas& linhas, int x, int y);
    void _criar_engradado(const Linhas& linhas, int x, int y);
    void _criar_pedra_balao(const Linhas& linhas, int x, int y);
    void _criar_trampolim(const Linhas& linhas, int x, int y);
    // Mine cart, rising magma and the loose wagon.
    void _criar_vagonete(const Linhas& linhas, int x, int y);
    void _criar_magma(const Linhas& linhas, int x, int y);
    void _criar_vagao(const Linhas& linhas, int x, int y);
    // Bosses.
    void _criar_chefe_vapreirao(const Linhas& linhas, int x, int y);
    void _criar_locomotiva_treze(const Linhas& linhas, int x, int y);
    void _criar_barao_crisolito(const Linhas& linhas, int x, int y);
    void _criar_croupier(const Linhas& linhas, int x, int y);
    void _criar_jau_do_fundo(const Linhas& linhas, int x, int y);
    void _criar_dinamo(const Linhas& linhas, int x, int y);
    void _criar_rei_dos_urubus(const Linhas& linhas, int x, int y);
    // Companions.
    void _criar_gatilho_pipoca(const Linhas& linhas, int x, int y);
    void _criar_antonia(const Linhas& linhas, int x, int y);

private:
    motor::TileLayer* _chao_novo = nullptr;  // the tile layer while the scan runs
    int _cristais_vistos = 0;                // `C` cells met so far in the scan
    bool _vezo_morreu = false;               // the player died: the reload is pending
    std::vector<std::string> _mensagens;
};
