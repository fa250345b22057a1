#include "catalogo.hpp"

#include <string>

#include "desenho_fundo.hpp"
#include "desenho_terreno.hpp"
#include "desenho_vezo.hpp"
#include "paleta.hpp"

namespace {
std::string tiles(int n) { return "tiles " + std::to_string(n); }
}  // namespace

std::vector<Figura> Catalogo::figuras() {
    std::vector<Figura> v;

    // Tile sets.
    for (const std::string& nome : DesenhoTerreno::nomes()) {
        int n = DesenhoTerreno::tem_bordas(nome) ? DesenhoTerreno::TILES_COM_BORDAS : DesenhoTerreno::TILES_SIMPLES;
        v.push_back({"arte/tilesets/" + nome + ".png", n * DesenhoTerreno::TILE, DesenhoTerreno::TILE, tiles(n),
                     [nome] { return DesenhoTerreno::tileset(nome); }});
    }

    // The player, her bottle overlays and her steam burst.
    const int vl = DesenhoVezo::colunas() * DesenhoVezo::CELULA;
    const int va = static_cast<int>(DesenhoVezo::animacoes().size()) * DesenhoVezo::CELULA;
    v.push_back({"arte/personagens/vezo_sheet.png", vl, va, DesenhoVezo::layout(), [] { return DesenhoVezo::folha(); }});
    const std::pair<const char*, Cor> aguas[] = {{"sulfurosa", Cor::hex("#f2d959")},
                                                 {"gasosa", Cor::hex("#b3e6f2")},
                                                 {"ferruginosa", Cor::hex("#d97333")}};
    for (const auto& [nome, cor] : aguas)
        for (int nivel = 1; nivel <= DesenhoVezo::NIVEIS; ++nivel) {
            Cor c = cor;
            v.push_back({std::string("arte/personagens/vezo_garrafa/vezo_garrafa_") + nome + "_" + std::to_string(nivel) + ".png",
                         vl, va, DesenhoVezo::layout(), [c, nivel] { return DesenhoVezo::garrafa(c, nivel); }});
        }
    v.push_back({"arte/personagens/vapor_fx_240x48.png", 240, 48, "faixa 5", [] { return DesenhoVezo::vapor_fx(); }});

    // Background layers.
    for (const auto& c : DesenhoFundo::camadas()) {
        std::string nome = c.nome;
        v.push_back({"arte/parallax/" + nome + ".png", DesenhoFundo::LARGURA, c.altura, "camada",
                     [nome] { return DesenhoFundo::camada(nome); }});
    }
    return v;
}
