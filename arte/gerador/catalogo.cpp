/*
 * Builds a list of pictures to generate, each with an output path, a size in pixels, a short
 * layout text and a callable that draws it. Sizes and layout texts are worked out while the list
 * is built, but the drawing calls are only stored as lambdas, so a picture is painted when its
 * callable runs. The drawing classes supply the functions and, for many entries, the size
 * constants too. A new picture needs one more entry here, with a size that matches the canvas its
 * function returns.
 */
#include "catalogo.hpp"

#include <string>

#include "desenho_barao.hpp"
#include "desenho_cenario.hpp"
#include "desenho_chefes.hpp"
#include "desenho_companheiros.hpp"
#include "desenho_croupier.hpp"
#include "desenho_dinamo.hpp"
#include "desenho_efeitos.hpp"
#include "desenho_fundo.hpp"
#include "desenho_inimigos.hpp"
#include "desenho_interface.hpp"
#include "desenho_locomotiva.hpp"
#include "desenho_jau.hpp"
#include "desenho_mapa.hpp"
#include "desenho_fontes.hpp"
#include "desenho_objetos.hpp"
#include "desenho_plataformas.hpp"
#include "desenho_terreno.hpp"
#include "desenho_vagoes.hpp"
#include "desenho_vezo.hpp"
#include "paleta.hpp"

namespace {
// Joins the word and the count with one space, so tiles(16) gives "tiles 16".
std::string tiles(int n) { return "tiles " + std::to_string(n); }
}  // namespace

// Entries are appended group by group and returned in that order. Where a size is written as plain
// numbers, it has to be changed by hand together with the canvas in the drawing function: rocha,
// for instance, is 16 x 16 both here and in its Tela.
std::vector<Figura> Catalogo::figuras() {
    std::vector<Figura> v;

    // Tile sets.
    for (const std::string& nome : DesenhoTerreno::nomes()) {
        // A set with borders has a different number of tiles from a simple one. The tiles lie in a
        // single row, so the same count gives the picture's width (count times TILE) and its
        // layout text.
        int n = DesenhoTerreno::tem_bordas(nome) ? DesenhoTerreno::TILES_COM_BORDAS : DesenhoTerreno::TILES_SIMPLES;
        // The lambda captures the name by value because it runs after the loop has ended; a
        // reference to the loop element could be dangling by then.
        v.push_back({"arte/tilesets/" + nome + ".png", n * DesenhoTerreno::TILE, DesenhoTerreno::TILE, tiles(n),
                     [nome] { return DesenhoTerreno::tileset(nome); }});
    }

    // The player, her bottle overlays and her steam burst.
    const int vl = DesenhoVezo::colunas() * DesenhoVezo::CELULA;
    // The sheet is a grid of square cells with one row per animation, so a new animation makes it
    // taller by CELULA. The cast turns the unsigned size into the int used for picture sizes.
    const int va = static_cast<int>(DesenhoVezo::animacoes().size()) * DesenhoVezo::CELULA;
    v.push_back({"arte/personagens/vezo_sheet.png", vl, va, DesenhoVezo::layout(), [] { return DesenhoVezo::folha(); }});
    // Each name becomes part of a file name below, so changing one renames the pictures made for
    // that water.
    const std::pair<const char*, Cor> aguas[] = {{"sulfurosa", Cor::hex("#f2d959")},
                                                 {"gasosa", Cor::hex("#b3e6f2")},
                                                 {"ferruginosa", Cor::hex("#d97333")}};
    // Makes one overlay sheet for each water and fill level. Levels count from 1 up to and
    // including NIVEIS, so the first file is vezo_garrafa_sulfurosa_1.png. The overlays take the
    // same size and layout as the player's sheet, which lets a frame of one lie over the same
    // frame of the other.
    for (const auto& [nome, cor] : aguas)
        for (int nivel = 1; nivel <= DesenhoVezo::NIVEIS; ++nivel) {
            // Before C++20 a lambda could not capture a structured binding, so the colour goes
            // into an ordinary variable first. The lambda then keeps its own copy, which stays
            // valid after the local table of waters is gone.
            Cor c = cor;
            v.push_back({std::string("arte/personagens/vezo_garrafa/vezo_garrafa_") + nome + "_" + std::to_string(nivel) + ".png",
                         vl, va, DesenhoVezo::layout(), [c, nivel] { return DesenhoVezo::garrafa(c, nivel); }});
        }
    // "faixa 5" means five frames side by side: 240 / 5 gives frames 48 wide, as tall as the
    // picture.
    v.push_back({"arte/personagens/vapor_fx_240x48.png", 240, 48, "faixa 5", [] { return DesenhoVezo::vapor_fx(); }});

    // Effects.
    v.push_back({"arte/fx/poeira_pouso_12x6.png", 12, 6, "imagem", [] { return DesenhoEfeitos::poeira_pouso(); }});
    // The same glint function serves two pictures, here and in the next entry. Its argument is the
    // side of the square, so it must agree with the width and height given beside it.
    v.push_back({"arte/fx/gota_coletada_8.png", 8, 8, "imagem", [] { return DesenhoEfeitos::brilho(8); }});
    v.push_back({"arte/fx/brilho_cristal_12.png", 12, 12, "imagem", [] { return DesenhoEfeitos::brilho(12); }});
    v.push_back({"arte/fx/petala_6.png", 6, 6, "imagem", [] { return DesenhoEfeitos::petala(); }});
    v.push_back({"arte/fx/vapor_20.png", 20, 20, "imagem", [] { return DesenhoEfeitos::vapor(); }});
    v.push_back({"arte/fx/correnteza_nevoa.png", 48, 64, "imagem", [] { return DesenhoEfeitos::nevoa(); }});

    // Interface.
    v.push_back({"arte/ui/gota.png", 8, 8, "imagem", [] { return DesenhoInterface::gota(); }});
    v.push_back({"arte/ui/garrafa.png", 12, 16, "imagem", [] { return DesenhoInterface::garrafa(); }});
    // One function draws both states of the heart, true for full and false for empty. The crystal
    // icons below work the same way.
    v.push_back({"arte/ui/coracao_cheio.png", 12, 12, "imagem", [] { return DesenhoInterface::coracao(true); }});
    v.push_back({"arte/ui/coracao_vazio.png", 12, 12, "imagem", [] { return DesenhoInterface::coracao(false); }});
    v.push_back({"arte/ui/cristal.png", 12, 12, "imagem", [] { return DesenhoInterface::cristal(true); }});
    v.push_back({"arte/ui/cristal_vazio.png", 12, 12, "imagem", [] { return DesenhoInterface::cristal(false); }});
    v.push_back({"arte/ui/titulo_vapreira.png", DesenhoInterface::LARGURA_BANNER, DesenhoInterface::ALTURA_BANNER,
                 "imagem", [] { return DesenhoInterface::banner(); }});
    v.push_back({"arte/mapa/mapa_vapreira.png", DesenhoMapa::LARGURA, DesenhoMapa::ALTURA, "imagem",
                 [] { return DesenhoMapa::mapa(); }});

    // Level pieces.
    v.push_back({"arte/objetos/checkpoint_apagado.png", 16, 32, "imagem", [] { return DesenhoObjetos::checkpoint(false); }});
    v.push_back({"arte/objetos/checkpoint_aceso.png", 16, 32, "imagem", [] { return DesenhoObjetos::checkpoint(true); }});
    v.push_back({"arte/objetos/saida.png", 28, 32, "imagem", [] { return DesenhoObjetos::saida(); }});
    v.push_back({"arte/objetos/vendedor_loja.png", 40, 44, "imagem", [] { return DesenhoObjetos::vendedor_loja(); }});
    v.push_back({"arte/objetos/gota.png", 10, 12, "imagem", [] { return DesenhoObjetos::gota(); }});
    v.push_back({"arte/objetos/cristal.png", 14, 16, "imagem", [] { return DesenhoObjetos::cristal(); }});

    // Background layers.
    for (const auto& c : DesenhoFundo::camadas()) {
        // Takes its own string from the layer, both to build the paths and for the lambdas to
        // copy, so the callables don't depend on the layer list staying alive.
        std::string nome = c.nome;
        v.push_back({"arte/parallax/" + nome + ".png", DesenhoFundo::LARGURA, c.altura, "camada",
                     [nome] { return DesenhoFundo::camada(nome); }});
        // Only layers with a foot get this second picture. It has the layer's width, its own
        // height and the suffix "_pe"; a foot height of 0 adds no entry, which avoids an empty
        // picture.
        if (DesenhoFundo::altura_pe(c) > 0)
            v.push_back({"arte/parallax/" + nome + "_pe.png", DesenhoFundo::LARGURA, DesenhoFundo::altura_pe(c),
                         "camada", [nome] { return DesenhoFundo::pe(nome); }});
    }

    // Fountains, valves and hidden bridges; levers, gates and pressure plates.
    using AguaFonte = DesenhoFontes::Agua;
    // One function draws the fountain in all its states, chosen by the enum value. The five
    // entries share one size, 24 x 32, so a state can be swapped for another without moving the
    // fountain.
    v.push_back({"arte/objetos/fonte_seca.png", 24, 32, "imagem", [] { return DesenhoFontes::fonte(AguaFonte::SECA); }});
    v.push_back({"arte/personagens/fonte_jorrando.png", 24, 32, "imagem",
                 [] { return DesenhoFontes::fonte(AguaFonte::SULFUROSA); }});
    v.push_back({"arte/objetos/fonte_gasosa_jorrando.png", 24, 32, "imagem",
                 [] { return DesenhoFontes::fonte(AguaFonte::GASOSA); }});
    v.push_back({"arte/objetos/fonte_ferro_jorrando.png", 24, 32, "imagem",
                 [] { return DesenhoFontes::fonte(AguaFonte::FERRO); }});
    v.push_back({"arte/objetos/fonte_ferro_trancada.png", 24, 32, "imagem",
                 [] { return DesenhoFontes::fonte(AguaFonte::FERRO_TRANCADA); }});
    v.push_back({"arte/fx/respingo_4.png", 4, 4, "imagem", [] { return DesenhoFontes::respingo(); }});
    v.push_back({"arte/objetos/valvula_fechada.png", 16, 16, "imagem", [] { return DesenhoFontes::valvula(false); }});
    v.push_back({"arte/objetos/valvula_aberta.png", 16, 16, "imagem", [] { return DesenhoFontes::valvula(true); }});
    v.push_back({"arte/objetos/ponte_oculta.png", 160, 8, "imagem", [] { return DesenhoFontes::ponte_oculta(); }});
    v.push_back({"arte/objetos/alavanca_fechada.png", 16, 24, "imagem", [] { return DesenhoFontes::alavanca(false); }});
    v.push_back({"arte/objetos/alavanca_aberta.png", 16, 24, "imagem", [] { return DesenhoFontes::alavanca(true); }});
    v.push_back({"arte/objetos/portao.png", 16, 16, "imagem", [] { return DesenhoFontes::portao(); }});
    // Four times the height of the single gate above, at the same width.
    v.push_back({"arte/objetos/portao_duplo.png", 16, 64, "imagem", [] { return DesenhoFontes::portao_duplo(); }});
    v.push_back({"arte/objetos/placa_inativa.png", 32, 8, "imagem", [] { return DesenhoFontes::placa(false); }});
    v.push_back({"arte/objetos/placa_ativa.png", 32, 8, "imagem", [] { return DesenhoFontes::placa(true); }});

    // Walking enemies.
    v.push_back({"arte/inimigos/capanga.png", 20, 32, "imagem", [] { return DesenhoInimigos::capanga(); }});
    v.push_back({"arte/inimigos/queijeiro.png", 16, 16, "imagem", [] { return DesenhoInimigos::queijeiro(); }});
    v.push_back({"arte/inimigos/sacole.png", 16, 20, "imagem", [] { return DesenhoInimigos::sacole(); }});
    v.push_back({"arte/inimigos/pombo.png", 16, 14, "imagem", [] { return DesenhoInimigos::pombo(); }});
    // Scenery and obstacles: rocks and iron walls, the lantern battery, the
    // talking characters and the billboard's advertising picture.
    v.push_back({"arte/objetos/rocha.png", 16, 16, "imagem", [] { return DesenhoCenario::rocha(); }});
    v.push_back({"arte/objetos/parede_ferro.png", 16, 64, "imagem", [] { return DesenhoCenario::parede_ferro(); }});
    // Two frames of 12 x 12, matching pilha_lanterna, which draws the second one 12 pixels to the
    // right with sparks added.
    v.push_back({"arte/objetos/pilha_lanterna.png", 24, 12, "faixa 2", [] { return DesenhoCenario::pilha_lanterna(); }});
    // The townspeople's functions create their canvases from these same two constants, so a change
    // there reaches both the drawing and the entries below.
    const int pl = DesenhoCenario::LARGURA_PESSOA, pa = DesenhoCenario::ALTURA_PESSOA;
    v.push_back({"arte/personagens/npc_seu_bernardes.png", pl, pa, "imagem", [] { return DesenhoCenario::seu_bernardes(); }});
    v.push_back({"arte/personagens/npc_dona_rosa.png", pl, pa, "imagem", [] { return DesenhoCenario::dona_rosa(); }});
    v.push_back({"arte/personagens/npc_vendedor_1.png", pl, pa, "imagem", [] { return DesenhoCenario::vendedor_doce(); }});
    v.push_back({"arte/personagens/npc_vendedor_2.png", pl, pa, "imagem", [] { return DesenhoCenario::vendedor_pastel(); }});
    // The baron's picture is wider than the others but just as tall, so his feet stand on the same
    // row as theirs.
    v.push_back({"arte/personagens/npc_barao_crisolito.png", DesenhoCenario::LARGURA_BARAO, pa, "imagem",
                 [] { return DesenhoCenario::barao_crisolito(); }});
    // JPEG has no transparency, so the drawing has to cover its whole canvas; anuncie_aqui starts
    // by filling it with the background colour.
    v.push_back({"arte/patrocinador/anuncie-aqui.jpg", DesenhoCenario::LARGURA_ANUNCIO, DesenhoCenario::ALTURA_ANUNCIO,
                 "imagem", [] { return DesenhoCenario::anuncie_aqui(); }});

    // Platforms, push zones, crates, balloon stones and trampolines.
    using DP = DesenhoPlataformas;
    // The three push zones at the end of this group are strips with the same measurements: total
    // width is one zone's width times the number of frames, while the height is that of a single
    // frame.
    const int zl = DP::LARGURA_ZONA * DP::QUADROS_ZONA, za = DP::ALTURA_ZONA;
    // Takes the frame count from the constant used for the width, so the text and the picture
    // can't disagree.
    const std::string zf = "faixa " + std::to_string(DP::QUADROS_ZONA);
    v.push_back({"arte/objetos/boia.png", 32, 10, "imagem", [] { return DP::boia(); }});
    v.push_back({"arte/objetos/lotus.png", 32, 10, "imagem", [] { return DP::lotus(); }});
    v.push_back({"arte/objetos/teleferico.png", 32, 10, "imagem", [] { return DP::teleferico(); }});
    v.push_back({"arte/objetos/luz_ritmica.png", 16, 8, "imagem", [] { return DP::luz_ritmica(); }});
    // The argument tells whether the floor is giving way: false draws it firm, true cracking or
    // sinking as the next entry's name says.
    v.push_back({"arte/objetos/piso_firme.png", 64, 10, "imagem", [] { return DP::piso(false); }});
    v.push_back({"arte/objetos/piso_cedendo.png", 64, 10, "imagem", [] { return DP::piso(true); }});
    v.push_back({"arte/objetos/engradado.png", 16, 16, "imagem", [] { return DP::engradado(); }});
    // Here true comes first and means full; false draws the deflated stone. Both keep the same 64
    // x 32 canvas.
    v.push_back({"arte/objetos/pedra_balao_cheia.png", 64, 32, "imagem", [] { return DP::pedra_balao(true); }});
    v.push_back({"arte/objetos/pedra_balao_murcha.png", 64, 32, "imagem", [] { return DP::pedra_balao(false); }});
    v.push_back({"arte/objetos/trampolim.png", 32, 16, "imagem", [] { return DP::trampolim(); }});
    v.push_back({"arte/objetos/correnteza.png", zl, za, zf, [] { return DP::correnteza(); }});
    v.push_back({"arte/objetos/vento_petalas.png", zl, za, zf, [] { return DP::vento_petalas(); }});
    v.push_back({"arte/objetos/duto_ar.png", zl, za, zf, [] { return DP::duto_ar(); }});

    // Mine carts, rising magma and loose wagons.
    using DV = DesenhoVagoes;
    v.push_back({"arte/inimigos/vagonete.png", DV::CARRINHO_L, DV::CARRINHO_A, "imagem", [] { return DV::vagonete(); }});
    // The frame count appears in both the width and the layout text, and both read MAGMA_QUADROS,
    // so changing the constant updates them together.
    v.push_back({"arte/objetos/magma.png", DV::MAGMA_QUADROS * DV::MAGMA_L, DV::MAGMA_A,
                 "faixa " + std::to_string(DV::MAGMA_QUADROS), [] { return DV::magma(); }});
    v.push_back({"arte/objetos/vagao_livre.png", DV::VAGAO_L, DV::VAGAO_A, "imagem", [] { return DV::vagao(false); }});
    v.push_back({"arte/objetos/vagao_engatado.png", DV::VAGAO_L, DV::VAGAO_A, "imagem", [] { return DV::vagao(true); }});

    // Companions: Pipoca and Antonia.
    v.push_back({"arte/personagens/pipoca_sheet.png", 4 * DesenhoCompanheiros::QUADRO_PIPOCA,
                 4 * DesenhoCompanheiros::QUADRO_PIPOCA, DesenhoCompanheiros::layout_pipoca(),
                 [] { return DesenhoCompanheiros::pipoca(); }});
    // The width covers two frames next to each other, hence the factor 2 and "faixa 2"; the two
    // must change together.
    v.push_back({"arte/objetos/antonia.png", 2 * DesenhoCompanheiros::LARGURA_ANTONIA,
                 DesenhoCompanheiros::ALTURA_ANTONIA, "faixa 2", [] { return DesenhoCompanheiros::antonia(); }});

    // Bosses: the pipes, the boss valves and the parts of the 1-5 boss.
    using DCh = DesenhoChefes;
    v.push_back({"arte/chefe/cano.png", DCh::CANO_L, DCh::CANO_A, "imagem", [] { return DCh::cano(); }});
    // These valves are separate from the level valves above and have their own folder. Closed, the
    // wheel is red and its spokes stand upright and level.
    v.push_back({"arte/chefe/valvula_fechada.png", DCh::VALVULA_L, DCh::VALVULA_A, "imagem",
                 [] { return DCh::valvula(false); }});
    // Open, the wheel turns green and its spokes are rotated by an eighth of a turn.
    v.push_back({"arte/chefe/valvula_aberta.png", DCh::VALVULA_L, DCh::VALVULA_A, "imagem",
                 [] { return DCh::valvula(true); }});
    v.push_back({"arte/chefe/bolha.png", DCh::BOLHA_L, DCh::BOLHA_A, "imagem", [] { return DCh::bolha(); }});
    v.push_back({"arte/chefe/registro_principal.png", DCh::REGISTRO_L, DCh::REGISTRO_A, "imagem",
                 [] { return DCh::registro_principal(); }});
    v.push_back({"arte/fx/correnteza_nevoa.png", DCh::NEVOA_L, DCh::NEVOA_A, "imagem",
                 [] { return DCh::correnteza_nevoa(); }});

    // The bosses of 7-2 and 8-2: the engine's body and the baron's steam suit.
    v.push_back({"arte/chefe/locomotiva_corpo.png", DesenhoLocomotiva::LARGURA, DesenhoLocomotiva::ALTURA, "imagem",
                 [] { return DesenhoLocomotiva::corpo(); }});
    // Size and drawing come from the same constants, so the entry follows if the suit's canvas
    // grows.
    v.push_back({"arte/inimigos/barao_traje.png", DesenhoBarao::LARGURA, DesenhoBarao::ALTURA, "imagem",
                 [] { return DesenhoBarao::traje(); }});

    // The Croupier of 2-2.
    using DCr = DesenhoCroupier;
    v.push_back({"arte/inimigos/croupier.png", DCr::CORPO_L, DCr::CORPO_A, "imagem", [] { return DCr::corpo(); }});
    // A frame here is square, BOLINHA on each side, so two of them make a strip twice as wide as
    // it is high.
    v.push_back({"arte/chefe/croupier_bolinha.png", 2 * DCr::BOLINHA, DCr::BOLINHA, "faixa 2",
                 [] { return DCr::bolinha(); }});
    v.push_back({"arte/chefe/croupier_sombra.png", 2 * DCr::SOMBRA_L, DCr::SOMBRA_A, "faixa 2",
                 [] { return DCr::sombra(); }});
    v.push_back({"arte/chefe/croupier_cano_apagado.png", DCr::CANO_L, DCr::CANO_A, "imagem",
                 [] { return DCr::cano(false); }});
    v.push_back({"arte/chefe/croupier_cano_aceso.png", DCr::CANO_L, DCr::CANO_A, "imagem",
                 [] { return DCr::cano(true); }});

    // The Jau do Fundo of 3-2.
    using DJ = DesenhoJau;
    v.push_back({"arte/chefe/jau_corpo.png", 2 * DJ::CORPO_L, DJ::CORPO_A, "faixa 2", [] { return DJ::corpo(); }});
    // Both hook pictures come from one function and share one size; the argument picks the idle
    // look (false) or the correct one (true).
    v.push_back({"arte/chefe/jau_anzol_parado.png", DJ::ANZOL_L, DJ::ANZOL_A, "imagem",
                 [] { return DJ::anzol(false); }});
    v.push_back({"arte/chefe/jau_anzol_correto.png", DJ::ANZOL_L, DJ::ANZOL_A, "imagem",
                 [] { return DJ::anzol(true); }});

    // The Dinamo of 4-2 and the Rei dos Urubus of 6-2.
    using DD = DesenhoDinamo;
    // This boss and the next are both two-frame strips drawn by the same class, each with its own
    // frame size.
    v.push_back({"arte/chefe/dinamo.png", 2 * DD::DINAMO_L, DD::DINAMO_A, "faixa 2", [] { return DD::dinamo(); }});
    v.push_back({"arte/chefe/rei_urubus.png", 2 * DD::URUBU_L, DD::URUBU_A, "faixa 2",
                 [] { return DD::rei_urubus(); }});

    // No picture has been painted yet at this point; the caller gets the descriptions and the
    // callables.
    return v;
}
