// The level run, headless, on the small grids of testes/grades: building,
// camera, fall-out and reload, checkpoints, the exit, boss victory, giving
// up, star challenges and a grid without a player start.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "cenas/cena_inicial.hpp"
#include "cenas/relatorio_ensaio.hpp"
#include "motor/core/log.hpp"
#include "motor/core/node2d.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/core/scenes.hpp"
#include "motor/physics/area.hpp"
#include "motor/platform/files.hpp"
#include "motor/render/camera.hpp"
#include "motor/render/canvas_layer.hpp"
#include "motor/render/parallax_layer.hpp"
#include "motor/render/renderer.hpp"
#include "motor/render/sprite.hpp"
#include "motor/ui/color_rect.hpp"
#include "motor/ui/label.hpp"
#include "scripts/chefes/chefe.hpp"
#include "scripts/construtor_fase.hpp"
#include "scripts/jogo.hpp"
#include "scripts/vezo.hpp"
#include "testes/cenas/fase_teste.hpp"
#include "testes/cenas/jogo_preparado.hpp"

namespace fs = std::filesystem;
using CF = ConstrutorFase;

namespace {

// A boss of the test: only its victory signal.
struct ChefeTeste : motor::Node2D, ConstrutorFase::Derrotavel {};

// A boss on the shared frame whose puzzle the test solves by hand.
struct ChefeDeEnsaio : Chefe {
    ChefeDeEnsaio() : Chefe("ChefeDeEnsaio", 288.0) {}
    void vencer() { _vencer(); }
};

// Counts the mouse presses that reach the game.
struct Sonda : motor::Node {
    int cliques = 0;
    void _unhandled_input(const motor::InputEvent& e) override { cliques += e.is_mouse_press() ? 1 : 0; }
};

// A scene standing for the world map.
struct MapaTeste : motor::Node2D {};

// Cells of testes/grades/basica.txt (16 rows of 30).
const motor::Vec2 BASE_N = CF::base_da_celula(2, 13);
const motor::Vec2 CENTRO_K = CF::centro_da_celula(8, 13);
const motor::Vec2 PES_K = CF::base_da_celula(8, 13);
const motor::Vec2 PES_S = CF::base_da_celula(18, 13);

class ConstrutorFaseCena : public JogoPreparado<> {
protected:
    void SetUp() override {
        JogoPreparado<>::SetUp();
        FaseTeste::registrar("1-1", "basica");
        FaseTeste::registrar("1-2", "basica");
        FaseTeste::registrar("2-1", "basica");
        FaseTeste::registrar("1-5", "basica", [](FaseTeste& f) { f.add_child(std::make_unique<ChefeTeste>()); });
        FaseTeste::registrar("E01", "basica", [](FaseTeste& f) {
            f.desafio_id = "E01";
            f.espelhada = true;
            f.sem_checkpoint = true;
            f.parallax = {"planalto_crateras", "ceu_estrelado"};
        });
        // A boss deeper in the level, under an arena node of its own.
        FaseTeste::registrar("2-2", "basica", [](FaseTeste& f) {
            auto* arena = f.add_child(std::make_unique<motor::Node2D>("Arena"));
            arena->add_child(std::make_unique<motor::Node2D>("Palco"))->add_child(std::make_unique<ChefeTeste>());
        });
        FaseTeste::registrar("3-2", "basica", [](FaseTeste& f) { f.add_child(std::make_unique<ChefeDeEnsaio>()); });
        FaseTeste::registrar("9-1", "sem_inicio");
        FaseTeste::registrar("9-2", "dois_inicios");
        if (!motor::Scenes::has(CF::MAPA_MUNDO))
            motor::Scenes::add(CF::MAPA_MUNDO, [] { return std::make_unique<MapaTeste>(); });
    }

    Jogo& jogo() { return *Jogo::instancia(); }
    ConstrutorFase* fase() { return dynamic_cast<ConstrutorFase*>(arvore->current_scene()); }
    // The (last) node of type T under the level, or null.
    template <typename T>
    T* na_fase() {
        T* achado = nullptr;
        fase()->visit([&](motor::Node* n) {
            if (auto* c = dynamic_cast<T*>(n)) achado = c;
        });
        return achado;
    }
    Vezo* vezo() { return fase() ? fase()->vezo.get() : nullptr; }
    void abrir(const std::string& id) { ASSERT_TRUE(arvore->change_scene_now(CF::caminho_da_fase(id))); }
    // Puts the player's feet at `pes`, standing still, and lets physics see it.
    void levar(motor::Vec2 pes, int passos = 2) {
        vezo()->position = pes;
        vezo()->velocity = {0, 0};
        arvore->steps(passos);
    }
    // Steps until the current scene is another node; returns the steps taken
    // or -1 after `limite`.
    int passos_ate_trocar(int limite) {
        const uint64_t antes = arvore->current_scene()->id();
        for (int i = 1; i <= limite; ++i) {
            arvore->step();
            if (arvore->current_scene() && arvore->current_scene()->id() != antes) return i;
        }
        return -1;
    }
    motor::Sprite* poste_do_checkpoint() {
        auto* area = fase()->find_child("Checkpoint");
        return area ? dynamic_cast<motor::Sprite*>(area->find_child("Visual")) : nullptr;
    }
    motor::Label* texto_da_mensagem() { return mensagem_da_fase(fase()); }
    std::string save() {
        std::string s;
        motor::read_text_file((pasta / "vapreira.json").string(), s);
        return s;
    }
    bool log_contem(const std::string& trecho) {
        for (const auto& l : _log.linhas())
            if (l.find(trecho) != std::string::npos) return true;
        return false;
    }

private:
    apoio::LogCapturado _log;
};

TEST_F(ConstrutorFaseCena, AFaseSeConstroiEmOrdem) {
    jogo().vidas = 1;
    jogo().espelhado = true;
    abrir("1-1");
    ConstrutorFase* f = fase();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->_nome_da_fase(), "1-1");
    EXPECT_EQ(jogo().vidas, 3);
    EXPECT_FALSE(jogo().espelhado);
    EXPECT_DOUBLE_EQ(f->altura_mapa_px, 256.0);
    // The backdrop first, then the terrain, then the pieces in scan order.
    const char* nomes[] = {"Parallax_serra_anelar", "Parallax_telhados_cidade", "Parallax_vegetacao", "chao"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f->child(i)->name(), nomes[i]);
    EXPECT_EQ(f->child(3), f->chao.get());
    EXPECT_EQ(f->chao->get_cell(0, 14), CF::GRAMA_BORDA_ESQ);
    EXPECT_EQ(f->chao->get_cell(5, 15), CF::TERRA);
    ASSERT_NE(vezo(), nullptr);
    EXPECT_EQ(vezo()->position, BASE_N);
    EXPECT_TRUE(vezo()->is_in_group("vezo"));
    EXPECT_NE(f->find_child("Checkpoint"), nullptr);
    EXPECT_NE(f->find_child("Saida"), nullptr);
    // The exit sign and the post stand on the ground line below their cells.
    auto* placa = dynamic_cast<motor::Sprite*>(f->find_child("Saida")->find_child("Visual"));
    ASSERT_NE(placa, nullptr);
    EXPECT_EQ(placa->global_position(), CF::base_da_celula(18, 13));
    EXPECT_EQ(placa->texture->path(), CF::PLACA_SAIDA);
    ASSERT_NE(poste_do_checkpoint(), nullptr);
    EXPECT_EQ(poste_do_checkpoint()->texture->path(), CF::CHECKPOINT_APAGADO);
    EXPECT_TRUE(poste_do_checkpoint()->visible);
    // The player stands on the grass.
    arvore->steps(30);
    EXPECT_TRUE(vezo()->is_on_floor());
    EXPECT_NEAR(vezo()->position.y, BASE_N.y, 0.01);
}

TEST_F(ConstrutorFaseCena, FundoComFatoresProfundidadesEAltura) {
    abrir("E01");
    const char* ordem[] = {"ceu_estrelado", "serra_anelar", "planalto_crateras"};
    for (int i = 0; i < 3; ++i) {
        auto* camada = dynamic_cast<motor::ParallaxLayer*>(fase()->child(static_cast<size_t>(i)));
        ASSERT_NE(camada, nullptr) << i;
        EXPECT_EQ(camada->name(), std::string("Parallax_") + ordem[i]);
        const CF::Camada* c = CF::camada(ordem[i]);
        EXPECT_EQ(camada->motion_scale, (motor::Vec2{c->fator, 0.0}));
        EXPECT_EQ(camada->repeat_size, (motor::Vec2{480.0, 0.0}));
        EXPECT_EQ(camada->repeat_times, 3);
        EXPECT_EQ(camada->z_index, -100 + i);
        auto* figura = dynamic_cast<motor::Sprite*>(camada->child(0));
        ASSERT_NE(figura, nullptr);
        EXPECT_FALSE(figura->centered);
        ASSERT_TRUE(figura->texture->is_valid()) << ordem[i];
        // Its bottom edge on the layer's bottom line.
        EXPECT_DOUBLE_EQ(figura->position.y + figura->texture->height(), c->base_y);
        EXPECT_DOUBLE_EQ(figura->position.x, 0.0);
        // Below its bottom line its foot reaches down to the bottom of the view.
        ASSERT_EQ(camada->child_count(), 2u);
        auto* pe = dynamic_cast<motor::Sprite*>(camada->child(1));
        ASSERT_NE(pe, nullptr);
        ASSERT_TRUE(pe->texture->is_valid()) << ordem[i];
        EXPECT_FALSE(pe->centered);
        EXPECT_DOUBLE_EQ(pe->position.y, c->base_y);
        EXPECT_DOUBLE_EQ(pe->position.y + pe->texture->height(), 270.0);
    }
    EXPECT_EQ(fase()->child(3)->name(), "chao");
    // Sideways a layer slides by its factor; a vertical move moves no layer.
    auto* planalto = dynamic_cast<motor::ParallaxLayer*>(fase()->child(2));
    auto x_na_tela = [&](motor::Vec2 vista) {
        return std::fmod(planalto->screen_displacements(vista)[0].x + 480.0 * 10, 480.0);
    };
    EXPECT_NEAR(std::fmod(x_na_tela({0, 0}) - x_na_tela({100, 0}) + 480.0, 480.0), 25.0, 1e-9);
    EXPECT_DOUBLE_EQ(planalto->screen_displacements({0, 0})[0].y, planalto->screen_displacements({0, 100})[0].y);
}

TEST_F(ConstrutorFaseCena, CameraComLimites) {
    abrir("1-1");
    auto* cam = dynamic_cast<motor::Camera*>(vezo()->find_child("Camera"));
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->is_current());
    EXPECT_EQ(cam->offset, (motor::Vec2{0, -60}));
    EXPECT_TRUE(cam->position_smoothing_enabled);
    EXPECT_DOUBLE_EQ(cam->position_smoothing_speed, 8.0);
    EXPECT_EQ(cam->limit_left, 0);
    EXPECT_EQ(cam->limit_right, 30 * 16);
    EXPECT_EQ(cam->limit_bottom, 256);
    EXPECT_EQ(cam->limit_top, -motor::Camera::NO_LIMIT);
    // The view never shows past the left edge or the bottom, and follows up.
    arvore->steps(5);
    motor::Rect2 v = cam->view_rect();
    EXPECT_GE(v.position.x, 0.0);
    EXPECT_LE(v.position.x + v.size.x, 480.0);
    EXPECT_LE(v.position.y + v.size.y, 256.0 + 1e-6);
    levar({200, -400}, 1);
    for (int i = 0; i < 120; ++i) {
        vezo()->position = {200, -400};
        arvore->step();
    }
    EXPECT_LT(cam->view_rect().position.y, -400.0);
}

TEST_F(ConstrutorFaseCena, QuedaAbaixoDaLinhaRecarregaNoCheckpoint) {
    abrir("1-1");
    levar(PES_K);
    ASSERT_TRUE(jogo().tem_checkpoint);
    EXPECT_EQ(jogo().checkpoint_pos, CENTRO_K);
    EXPECT_EQ(poste_do_checkpoint()->texture->path(), CF::CHECKPOINT_ACESO);
    // 64 px below the bottom (256 + 64) is still in the level; 64.5 px is out.
    vezo()->position = {40, 320.0};
    fase()->_physics_process(1.0 / 60);
    EXPECT_EQ(jogo().vidas, 3);
    vezo()->position = {40, 320.5};
    fase()->_physics_process(1.0 / 60);
    EXPECT_EQ(jogo().vidas, 2);
    const int passos = passos_ate_trocar(120);
    EXPECT_GE(passos, 47);  // 0.8 s at 60 steps a second
    EXPECT_LE(passos, 49);
    // A new level run: three lives, at the checkpoint, its post lit.
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_1");
    EXPECT_EQ(jogo().vidas, 3);
    ASSERT_NE(vezo(), nullptr);
    EXPECT_EQ(vezo()->position, CENTRO_K);
    EXPECT_EQ(poste_do_checkpoint()->texture->path(), CF::CHECKPOINT_ACESO);
    EXPECT_TRUE(jogo().tem_checkpoint);
    EXPECT_FALSE(fase()->_concluida);
}

TEST_F(ConstrutorFaseCena, SaidaMarcaSalvaMostraEPassaAdiante) {
    abrir("1-1");
    levar(PES_K);
    levar(PES_S);
    ConstrutorFase* f = fase();
    EXPECT_TRUE(f->_concluida);
    EXPECT_EQ(vezo()->estado, Vezo::Estado::VITORIA);
    EXPECT_FALSE(jogo().tem_checkpoint);
    ASSERT_EQ(jogo().fases_concluidas, std::vector<std::string>{"1-1"});
    EXPECT_NE(save().find("\"1-1\""), std::string::npos);
    ASSERT_NE(texto_da_mensagem(), nullptr);
    EXPECT_EQ(texto_da_mensagem()->text, "Fase 1-1 concluída!");
    EXPECT_EQ(texto_da_mensagem()->font_size, 20);
    const auto relatorio = cenas::relatorio_ensaio(*arvore)["fase"];
    EXPECT_EQ(relatorio["id"], "1-1");
    EXPECT_EQ(relatorio["concluida"], true);
    EXPECT_EQ(relatorio["mensagens"], nlohmann::json::array({"Fase 1-1 concluída!"}));
    // Touching it again does nothing more.
    levar(BASE_N);
    levar(PES_S);
    EXPECT_EQ(f->_mensagens_mostradas().size(), 1u);
    // 2.5 s after the first touch the next level opens.
    const int passos = passos_ate_trocar(200);
    EXPECT_GE(passos, 144);  // 150 steps after the touch, 6 of them taken above
    EXPECT_LE(passos, 145);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_2");
    EXPECT_EQ(fase()->_nome_da_fase(), "1-2");
}

TEST_F(ConstrutorFaseCena, QuemMorreuNaoSaiNemGuardaCheckpoint) {
    abrir("1-1");
    vezo()->position = {40, 400};
    fase()->_physics_process(1.0 / 60);
    ASSERT_EQ(jogo().vidas, 2);
    levar(PES_K);
    EXPECT_FALSE(jogo().tem_checkpoint);
    EXPECT_EQ(poste_do_checkpoint()->texture->path(), CF::CHECKPOINT_APAGADO);
    levar(PES_S);
    EXPECT_FALSE(fase()->_concluida);
    EXPECT_TRUE(jogo().fases_concluidas.empty());
    EXPECT_TRUE(fase()->_mensagens_mostradas().empty());
    EXPECT_FALSE(fs::exists(pasta / "vapreira.json"));
    passos_ate_trocar(60);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_1");
    EXPECT_EQ(vezo()->position, BASE_N);
}

TEST_F(ConstrutorFaseCena, MensagemDeFimVelaATelaEMostraOTexto) {
    abrir("1-1");
    arvore->steps(2);
    vezo()->process_mode = motor::ProcessMode::Disabled;  // a still picture under the veil
    auto r = motor::Renderer::offscreen(1);
    ASSERT_TRUE(r);
    r->render(*arvore);
    const motor::Color antes = r->pixel(5, 5);
    fase()->_mostrar_mensagem("Fase 1-1 concluída!");
    arvore->step();  // the interface lays the message out
    r->render(*arvore);
    const motor::Color depois = r->pixel(5, 5);
    const motor::Color veu = CF::COR_VEU;
    EXPECT_NEAR(depois.r, antes.r * 0.3f + veu.r * 0.7f, 0.02f);
    EXPECT_NEAR(depois.g, antes.g * 0.3f + veu.g * 0.7f, 0.02f);
    EXPECT_NEAR(depois.b, antes.b * 0.3f + veu.b * 0.7f, 0.02f);
    // The text, centred, in its colour.
    int do_texto = 0, fora = 0;
    for (int y = 0; y < 270; y += 1)
        for (int x = 0; x < 480; x += 1) {
            const motor::Color c = r->pixel(x, y);
            const bool e_texto = std::abs(c.r - 0.949f) < 0.03f && std::abs(c.g - 0.875f) < 0.03f &&
                                 std::abs(c.b - 0.659f) < 0.03f;
            if (!e_texto) continue;
            if (x > 140 && x < 340 && y > 120 && y < 150)
                ++do_texto;
            else
                ++fora;
        }
    EXPECT_GT(do_texto, 40);
    EXPECT_EQ(fora, 0);
    // The veil lets the pointer through, and giving up still works.
    auto* sonda = fase()->add_child(std::make_unique<Sonda>());
    arvore->step();
    motor::InputEvent clique;
    clique.type = motor::InputEvent::Type::MouseButton;
    clique.button = 1;
    clique.pressed = true;
    clique.position = {240, 135};
    arvore->push_input(clique);
    EXPECT_EQ(sonda->cliques, 1);
    motor::InputEvent esc;
    esc.type = motor::InputEvent::Type::Key;
    esc.key = SDLK_ESCAPE;
    esc.pressed = true;
    arvore->push_input(esc);
    arvore->step();
    EXPECT_EQ(arvore->current_scene_path(), CF::MAPA_MUNDO);
}

TEST_F(ConstrutorFaseCena, DesistirLimpaOCheckpointEAbreOMapa) {
    abrir("1-1");
    levar(PES_K);
    ASSERT_TRUE(jogo().tem_checkpoint);
    motor::InputEvent esc;
    esc.type = motor::InputEvent::Type::Key;
    esc.key = SDLK_ESCAPE;
    esc.pressed = true;
    arvore->push_input(esc);
    EXPECT_FALSE(jogo().tem_checkpoint);
    arvore->step();
    EXPECT_EQ(arvore->current_scene_path(), CF::MAPA_MUNDO);
    EXPECT_TRUE(jogo().fases_concluidas.empty());
    EXPECT_FALSE(fs::exists(pasta / "vapreira.json"));
    // The next level entered starts at its own N.
    abrir("1-2");
    EXPECT_EQ(vezo()->position, BASE_N);
}

TEST_F(ConstrutorFaseCena, DesafioEstrela) {
    jogo().definir_checkpoint({99, 99});
    abrir("E01");
    EXPECT_EQ(fase()->_nome_da_fase(), "Selo 1");
    EXPECT_TRUE(jogo().espelhado);
    EXPECT_FALSE(jogo().tem_checkpoint);  // cleared at the start
    EXPECT_EQ(vezo()->position, BASE_N);
    ASSERT_NE(poste_do_checkpoint(), nullptr);
    EXPECT_FALSE(poste_do_checkpoint()->visible);
    levar(PES_K);
    EXPECT_FALSE(jogo().tem_checkpoint);  // inert
    levar(PES_S);
    EXPECT_EQ(jogo().estrelas_vencidas, std::vector<std::string>{"E01"});
    EXPECT_TRUE(jogo().fases_concluidas.empty());
    EXPECT_NE(save().find("\"E01\""), std::string::npos);
    ASSERT_NE(texto_da_mensagem(), nullptr);
    EXPECT_EQ(texto_da_mensagem()->text, "Fase Selo 1 concluída!");
    EXPECT_GT(passos_ate_trocar(200), 0);
    EXPECT_EQ(arvore->current_scene_path(), CF::MAPA_MUNDO);
}

TEST_F(ConstrutorFaseCena, ChefeVencidoSalvaAntesDaMensagem) {
    abrir("1-5");
    auto* chefe = na_fase<ChefeTeste>();
    ASSERT_NE(chefe, nullptr);
    // The save holds the completion when the message shows.
    std::string no_momento;
    chefe->derrotado.connect(nullptr, [&] { no_momento = save(); });
    chefe->derrotado.emit();
    EXPECT_EQ(jogo().fases_concluidas, std::vector<std::string>{"1-5"});
    EXPECT_NE(save().find("\"1-5\""), std::string::npos);
    ASSERT_NE(texto_da_mensagem(), nullptr);
    EXPECT_EQ(texto_da_mensagem()->text, "Chefe vencido!");
    const int passos = passos_ate_trocar(240);
    EXPECT_GE(passos, 179);
    EXPECT_LE(passos, 181);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_2_1");
}

TEST_F(ConstrutorFaseCena, UmChefeVencidoDepoisQueElaMorreuNaoContaEAArenaRecomeca) {
    // The boss's puzzle can come out in the wait before the reload (a timer
    // that runs whatever happens to her): the level is not won by that.
    abrir("1-5");
    auto* chefe = na_fase<ChefeTeste>();
    ASSERT_NE(chefe, nullptr);
    vezo()->position = {40, 400};
    fase()->_physics_process(1.0 / 60);
    arvore->steps(30);  // half a second of the 0.8 s wait
    chefe->derrotado.emit();
    EXPECT_TRUE(jogo().fases_concluidas.empty());
    EXPECT_TRUE(fase()->_mensagens_mostradas().empty());
    EXPECT_EQ(save().find("\"1-5\""), std::string::npos);
    passos_ate_trocar(60);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_1_5");
}

TEST_F(ConstrutorFaseCena, OChefeNaoSeDaPorVencidoDepoisQueElaMorreu) {
    // The boss itself runs no victory then: no pose, no clean-up, nothing
    // saved; a living player still beats it.
    for (bool morre : {true, false}) {
        SCOPED_TRACE(morre ? "she died" : "she lives");
        abrir("3-2");
        auto* chefe = na_fase<ChefeDeEnsaio>();
        ASSERT_NE(chefe, nullptr);
        if (morre) {
            vezo()->position = {40, 400};
            fase()->_physics_process(1.0 / 60);
        }
        arvore->steps(2);
        chefe->vencer();
        EXPECT_EQ(chefe->vencido, !morre);
        EXPECT_EQ(vezo()->estado == Vezo::Estado::VITORIA, !morre);
        EXPECT_EQ(jogo().fases_concluidas.empty(), morre);
    }
}

TEST_F(ConstrutorFaseCena, UmChefeEmQualquerProfundidadeTemSuaVitoriaLigada) {
    abrir("2-2");
    auto* chefe = na_fase<ChefeTeste>();
    ASSERT_NE(chefe, nullptr);
    ASSERT_NE(chefe->parent()->parent()->parent(), nullptr);
    EXPECT_EQ(chefe->parent()->parent()->name(), "Arena");
    chefe->derrotado.emit();
    EXPECT_EQ(jogo().fases_concluidas, std::vector<std::string>{"2-2"});
    ASSERT_NE(texto_da_mensagem(), nullptr);
    EXPECT_EQ(texto_da_mensagem()->text, "Chefe vencido!");
}

TEST_F(ConstrutorFaseCena, SemInicioRegistraOErroESegue) {
    abrir("9-1");
    EXPECT_TRUE(log_contem("O mapa não tem um 'N' marcando o início da Vezo."));
    EXPECT_EQ(fase()->vezo.get(), nullptr);
    EXPECT_NE(fase()->find_child("Saida"), nullptr);
    arvore->steps(30);
    EXPECT_EQ(arvore->current_scene_path(), "cenas/fases/fase_9_1");
    bool tem_camera = false;
    fase()->visit([&](motor::Node* n) { tem_camera = tem_camera || dynamic_cast<motor::Camera*>(n); });
    EXPECT_FALSE(tem_camera);
}

TEST_F(ConstrutorFaseCena, DoisInicios) {
    abrir("9-2");
    ASSERT_NE(vezo(), nullptr);
    EXPECT_EQ(vezo()->position, CF::base_da_celula(12, 13));
    EXPECT_NE(vezo()->find_child("Camera"), nullptr);
}

}  // namespace
