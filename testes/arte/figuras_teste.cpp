// Checks the pictures the art generator writes: every picture the game loads
// is listed in the manifest, exists, and has the size and layout its user expects.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifdef VAPREIRA_ARTE_TESTE
// The build may point the tests at another art folder by defining VAPREIRA_ARTE_TESTE.
#define PASTA_DA_ARTE VAPREIRA_ARTE_TESTE
#else
#define PASTA_DA_ARTE VAPREIRA_ARTE_PADRAO
#endif

namespace {

// One manifest line: path, width, height, then the layout words, such as "faixa 5" or "folha 48x48
// 4,6,8". The first word names the kind of layout and decides how the rest are read.
struct LinhaManifesto {
    std::string caminho;
    int largura = 0, altura = 0;
    std::vector<std::string> layout;
};

// A decoded picture with its rows packed without padding, so pixel (x, y) starts at byte (y *
// largura + x) * 4. Neither accessor checks its range.
struct Imagem {
    int largura = 0, altura = 0;
    std::vector<uint8_t> rgba;  // 4 bytes per pixel
    // Packs the bytes as 0xRRGGBBAA whatever the machine's byte order, so the result compares
    // directly with CONTORNO.
    uint32_t pixel(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * largura + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    uint8_t alfa(int x, int y) const { return rgba[(static_cast<size_t>(y) * largura + x) * 4 + 3]; }
};

// The outline colour in the order pixel() gives, with alpha 0xff: a half-transparent pixel of the
// same colour does not match.
constexpr uint32_t CONTORNO = 0x1a1024ff;

// Drops the five characters of "arte/", so "arte/ui/gota.png" becomes "ui/gota.png" under the art
// folder.
std::string arquivo(const std::string& caminho) {
    // Resource paths start with "arte/"; the files live in the art dir.
    return std::string(PASTA_DA_ARTE) + "/" + caminho.substr(5);
}

// Returns false and leaves img untouched when the file cannot be read or converted; both surfaces
// are freed on the way out.
bool carregar(const std::string& caminho, Imagem& img) {
    SDL_Surface* s = IMG_Load(arquivo(caminho).c_str());
    if (!s) return false;
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is what pixel() and
    // alfa() index.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    img.largura = c->w;
    img.altura = c->h;
    img.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
    SDL_LockSurface(c);
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

// Reads a comma-separated list: "4,6,8" gives {4, 6, 8}. std::stoi throws on an item that does not
// start with a number.
std::vector<int> numeros(const std::string& lista) {
    std::vector<int> v;
    std::stringstream ss(lista);
    std::string item;
    while (std::getline(ss, item, ',')) v.push_back(std::stoi(item));
    return v;
}

// The manifest is read once for the whole suite and shared by the tests, which only read it.
class FigurasDaArte : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // A manifest that cannot be opened leaves the map empty, and the first test reports that.
        std::ifstream in(std::string(PASTA_DA_ARTE) + "/manifesto.txt");
        std::string linha;
        while (std::getline(in, linha)) {
            if (linha.empty() || linha[0] == '#') continue;
            std::stringstream ss(linha);
            LinhaManifesto m;
            // Fields are split at white space, so a path cannot contain a space.
            ss >> m.caminho >> m.largura >> m.altura;
            std::string palavra;
            while (ss >> palavra) m.layout.push_back(palavra);
            _manifesto[m.caminho] = m;
        }
    }
    // Gives nullptr for a picture that is not listed. The pointer stays good because the map does
    // not change after the suite's set-up.
    static const LinhaManifesto* linha(const std::string& caminho) {
        auto it = _manifesto.find(caminho);
        return it == _manifesto.end() ? nullptr : &it->second;
    }
    // A failed load marks the test as failed without stopping it: the caller goes on with an empty
    // picture of 0 x 0.
    static Imagem imagem(const std::string& caminho) {
        Imagem img;
        EXPECT_TRUE(carregar(caminho, img)) << caminho << ": " << IMG_GetError();
        return img;
    }
    static inline std::map<std::string, LinhaManifesto> _manifesto;
};

// The frame rectangles of a picture by its layout.
struct Quadro { int x, y, l, a; };
// Turns the layout words into rectangles in pixels, using the manifest's sizes and not those of
// the loaded file.
std::vector<Quadro> quadros(const LinhaManifesto& m) {
    std::vector<Quadro> q;
    if (m.layout.size() >= 2 && m.layout[0] == "faixa") {
        // A strip is cut into equal widths: 240 pixels with "faixa 5" give frames 48 wide at x 0,
        // 48, 96, 144 and 192.
        int n = std::stoi(m.layout[1]), l = m.largura / n;
        for (int i = 0; i < n; ++i) q.push_back({i * l, 0, l, m.altura});
    } else if (m.layout.size() >= 3 && m.layout[0] == "folha") {
        // std::stoi stops at the 'x', so "48x48" gives the cell width directly; the height is read
        // from what follows the 'x'.
        int cl = std::stoi(m.layout[1]), ca = std::stoi(m.layout[1].substr(m.layout[1].find('x') + 1));
        // One count per row of the sheet. With 4,6,8 the first row has four frames, and the cells
        // to their right are not frames, so they may be empty.
        auto n = numeros(m.layout[2]);
        for (size_t r = 0; r < n.size(); ++r)
            for (int c = 0; c < n[r]; ++c) q.push_back({c * cl, static_cast<int>(r) * ca, cl, ca});
    } else {
        // The other layouts, "tiles" and "camada" among them, count as a single frame covering the
        // whole picture.
        q.push_back({0, 0, m.largura, m.altura});
    }
    return q;
}

TEST_F(FigurasDaArte, OManifestoListaCadaFiguraQueOJogoCarregaComSeuTamanho) {
    ASSERT_FALSE(_manifesto.empty()) << "no manifest in " << PASTA_DA_ARTE;
    struct Esperada { std::string caminho; int largura, altura; std::string layout; };
    // The sheet sizes follow from their layouts: the longest row has 8 cells and there are 11
    // rows, so 8 * 48 = 384 wide and 11 * 48 = 528 high.
    std::vector<Esperada> esperadas = {
        {"arte/personagens/vezo_sheet.png", 384, 528, "folha 48x48 4,6,8,3,2,2,5,2,2,2,6"},
        {"arte/personagens/vapor_fx_240x48.png", 240, 48, "faixa 5"},
        {"arte/fx/poeira_pouso_12x6.png", 12, 6, "imagem"},
        {"arte/fx/gota_coletada_8.png", 8, 8, "imagem"},
        {"arte/ui/gota.png", 8, 8, "imagem"},
        {"arte/ui/garrafa.png", 12, 16, "imagem"},
        {"arte/ui/coracao_cheio.png", 12, 12, "imagem"},
        {"arte/ui/coracao_vazio.png", 12, 12, "imagem"},
        {"arte/ui/cristal.png", 12, 12, "imagem"},
        {"arte/ui/cristal_vazio.png", 12, 12, "imagem"},
    };
    for (const char* agua : {"sulfurosa", "gasosa", "ferruginosa"})
        for (int nivel = 1; nivel <= 4; ++nivel)
            esperadas.push_back({std::string("arte/personagens/vezo_garrafa/vezo_garrafa_") + agua + "_" +
                                     std::to_string(nivel) + ".png",
                                 384, 528, "folha 48x48 4,6,8,3,2,2,5,2,2,2,6"});
    // These tilesets have two more tiles, the left and right edges: 7 * 16 = 112 pixels wide,
    // against 5 * 16 = 80 for the others.
    const char* com_bordas[] = {"praca_dia", "feira", "cachoeira", "recanto", "serra"};
    for (const char* nome : {"praca_provisorio", "praca_dia", "feira", "mercado_interior", "trilhos_ferrovia",
                             "balneario_subsolo", "cassino", "ponte_madeira", "usina", "cachoeira", "recanto",
                             "serra", "mina_ferro", "estrela"}) {
        bool bordas = std::find_if(std::begin(com_bordas), std::end(com_bordas),
                                   [&](const char* b) { return std::string(b) == nome; }) != std::end(com_bordas);
        esperadas.push_back({std::string("arte/tilesets/") + nome + ".png", bordas ? 112 : 80, 16,
                             bordas ? "tiles 7" : "tiles 5"});
    }
    for (const auto& e : esperadas) {
        const LinhaManifesto* m = linha(e.caminho);
        // Must be an ASSERT, since m is dereferenced next. A wrong size or layout, by contrast,
        // lets the loop go on and report the remaining pictures.
        ASSERT_NE(m, nullptr) << e.caminho << " is missing from the manifest";
        EXPECT_EQ(m->largura, e.largura) << e.caminho;
        EXPECT_EQ(m->altura, e.altura) << e.caminho;
        std::string layout;
        // Puts the layout words back together with single spaces, so the spacing used in the
        // manifest does not matter.
        for (const auto& p : m->layout) layout += (layout.empty() ? "" : " ") + p;
        EXPECT_EQ(layout, e.layout) << e.caminho;
    }
    // Pictures whose size is free but which must exist.
    for (const char* c : {"arte/objetos/checkpoint_apagado.png", "arte/objetos/checkpoint_aceso.png",
                          "arte/objetos/saida.png", "arte/ui/titulo_vapreira.png", "arte/objetos/vendedor_loja.png",
                          "arte/fx/brilho_cristal_12.png"})
        EXPECT_NE(linha(c), nullptr) << c << " is missing from the manifest";
    const LinhaManifesto* mapa = linha("arte/mapa/mapa_vapreira.png");
    ASSERT_NE(mapa, nullptr);
    // The map picture has only a lower limit on its size; it may grow without a change here.
    EXPECT_GE(mapa->largura, 480);
    EXPECT_GE(mapa->altura, 400);
}

TEST_F(FigurasDaArte, AsCamadasDeFundoSaoTodasAsVinteEQuatroESentamAcimaDaLinhaDeBase) {
    // The y in the 270-pixel-high view where each layer's picture ends. A layer that ends above
    // 270 needs a second picture, its "_pe", to fill the rows below.
    const std::map<std::string, int> linha_de_base = {
        {"ceu_estrelado", 200}, {"serra_anelar", 190}, {"serra_anelar_lisa", 190}, {"telhados_cidade", 236},
        {"vegetacao", 258}, {"multidao", 244}, {"palace_noite", 236}, {"parque_fonte", 262},
        {"salao_cassino", 270}, {"represa", 240}, {"zoo_aves", 262}, {"veu_das_noivas", 240},
        {"mata_atlantica", 268}, {"usina_ruinas", 240}, {"recanto_japones", 240}, {"fonte_dos_amores", 264},
        {"sao_domingos_topo", 250}, {"nuvens", 270}, {"estacao_velha", 240}, {"acampamento", 262},
        {"morro_do_ferro", 240}, {"mina_galeria", 266}, {"camara_magma", 270}, {"planalto_crateras", 236}};
    for (const auto& [nome, base] : linha_de_base) {
        const LinhaManifesto* m = linha("arte/parallax/" + nome + ".png");
        ASSERT_NE(m, nullptr) << nome;
        EXPECT_EQ(m->largura, 480) << nome;
        EXPECT_GT(m->altura, 0) << nome;
        // The picture stands on its bottom line, so its top is at base - altura, which must not be
        // negative.
        EXPECT_LE(m->altura, base) << nome << " would reach above the top of the view";
        // Its foot continues from the bottom line to the bottom of the view, fully opaque.
        const LinhaManifesto* pe = linha("arte/parallax/" + nome + "_pe.png");
        // A layer that already reaches the bottom of the view must not have a foot listed.
        if (base == 270) {
            EXPECT_EQ(pe, nullptr) << nome;
            continue;
        }
        ASSERT_NE(pe, nullptr) << nome;
        // The foot fills exactly what is left: a bottom line at 190 needs a foot of 270 - 190 = 80
        // rows.
        EXPECT_EQ(pe->altura, 270 - base) << nome;
        Imagem img = imagem("arte/parallax/" + nome + "_pe.png");
        int transparentes = 0;
        for (int y = 0; y < img.altura; ++y)
            for (int x = 0; x < img.largura; ++x) transparentes += img.alfa(x, y) < 255;
        EXPECT_EQ(transparentes, 0) << nome << ": sky would show through the foot";
    }
}

// Below its bottom line a layer's foot starts from the layer's own matter and
// sinks into shade toward the bottom of the view: a foot that does not
// darken reads as a floor in a pit.
TEST_F(FigurasDaArte, OPeDeCadaCamadaParteDelaEEscureceParaBaixo) {
    // The layers of the test above whose bottom line is not 270; a layer that gains or loses its
    // foot has to change in both lists.
    const char* const com_pe[] = {"ceu_estrelado",   "serra_anelar",     "serra_anelar_lisa", "telhados_cidade",
                                  "vegetacao",       "multidao",         "palace_noite",      "parque_fonte",
                                  "represa",         "zoo_aves",         "veu_das_noivas",    "mata_atlantica",
                                  "usina_ruinas",    "recanto_japones",  "fonte_dos_amores",  "sao_domingos_topo",
                                  "estacao_velha",   "acampamento",      "morro_do_ferro",    "mina_galeria",
                                  "planalto_crateras"};
    // Perceived brightness from 0 to 1, with green weighing most. Alpha is ignored, so callers use
    // it on opaque pixels.
    auto luma = [](uint32_t p) {
        return (0.299 * (p >> 24) + 0.587 * ((p >> 16) & 0xff) + 0.114 * ((p >> 8) & 0xff)) / 255.0;
    };
    for (const char* nome : com_pe) {
        SCOPED_TRACE(nome);
        const Imagem figura = imagem(std::string("arte/parallax/") + nome + ".png");
        const Imagem pe = imagem(std::string("arte/parallax/") + nome + "_pe.png");
        ASSERT_GT(figura.altura, 0);
        // Two rows are the least that give both halves below at least one row; with none, the mean
        // would divide by zero.
        ASSERT_GE(pe.altura, 2);  // the lowest bottom line is 268
        // Mean luma of foot rows [y0, y1), and of the picture's last row where it is opaque.
        auto linhas_do_pe = [&](int y0, int y1) {
            double s = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < pe.largura; ++x) s += luma(pe.pixel(x, y));
            return s / ((y1 - y0) * pe.largura);
        };
        double base = 0;
        int opacos = 0;
        // Transparent and half-transparent pixels of the last row are left out, since their colour
        // is not what shows in front of the sky.
        for (int x = 0; x < figura.largura; ++x)
            if (figura.alfa(x, figura.altura - 1) == 255) {
                base += luma(figura.pixel(x, figura.altura - 1));
                ++opacos;
            }
        // Checked before the division: a last row with no opaque pixel would leave no brightness
        // to compare with.
        ASSERT_GT(opacos, 0);
        base /= opacos;
        const double topo = linhas_do_pe(0, 1), fim = linhas_do_pe(pe.altura - 1, pe.altura);
        EXPECT_LT(fim, base) << "the foot ends no darker than the picture's bottom";
        // The foot's first row must be nearer the picture's brightness than its last row is. With
        // base 0.40 and fim 0.10, a topo of 0.38 passes (0.02 against 0.30) and one of 0.05 fails
        // (0.35).
        EXPECT_LT(std::abs(topo - base), std::abs(fim - base)) << "the foot does not start from the picture";
        // With an odd height the middle row belongs to the lower half: 5 rows split into 0-1 and
        // 2-4.
        EXPECT_LT(linhas_do_pe(pe.altura / 2, pe.altura), linhas_do_pe(0, pe.altura / 2))
            << "the foot's lower half is no darker than its upper half";
    }
}

TEST_F(FigurasDaArte, APlacaDeSaidaDizSaidaComAcento) {
    // "SAÍDA" in the 3 x 5 letters from (2, 6): the I is the third letter, at
    // x 10-12; its acute rises from (11, 4) to (12, 3), a row clear of it.
    Imagem img = imagem("arte/objetos/saida.png");
    EXPECT_EQ(img.pixel(11, 4), CONTORNO);
    EXPECT_EQ(img.pixel(12, 3), CONTORNO);
    for (int x = 10; x <= 12; ++x) {
        EXPECT_EQ(img.pixel(x, 6), CONTORNO) << "the I's top bar at x " << x;
        EXPECT_NE(img.pixel(x, 5), CONTORNO) << "the accent stands clear of the I at x " << x;
    }
}

// Holds each listed file to its own manifest line, including pictures that no other test names.
TEST_F(FigurasDaArte, CadaFiguraExisteComOTamanhoEOLayoutDoManifesto) {
    for (const auto& [caminho, m] : _manifesto) {
        SCOPED_TRACE(caminho);
        Imagem img = imagem(caminho);
        // The sizes must agree before any pixel is read, because the frames come from the
        // manifest's size and the accessors do not check ranges. A failure here ends the whole
        // test, so the pictures after it are not looked at.
        ASSERT_EQ(img.largura, m.largura);
        ASSERT_EQ(img.altura, m.altura);
        ASSERT_FALSE(m.layout.empty());
        const std::string& tipo = m.layout[0];
        if (tipo == "tiles") {
            // at() throws when the layout lacks its count, and the test framework reports that as
            // a failure.
            int n = std::stoi(m.layout.at(1));
            EXPECT_TRUE(n == 5 || n == 7);
            EXPECT_EQ(img.altura, 16);
            EXPECT_EQ(img.largura, 16 * n);
        } else if (tipo == "faixa") {
            int n = std::stoi(m.layout.at(1));
            // Zero has to be ruled out before the remainder below and before quadros() divides by
            // it.
            ASSERT_GT(n, 0);
            EXPECT_EQ(img.largura % n, 0) << "the frames must divide the strip";
        } else if (tipo == "folha") {
            const std::string& celula = m.layout.at(1);
            int cl = std::stoi(celula), ca = std::stoi(celula.substr(celula.find('x') + 1));
            auto n = numeros(m.layout.at(2));
            // The widest row sets the sheet's width, and the number of rows sets its height.
            EXPECT_EQ(img.largura, cl * *std::max_element(n.begin(), n.end()));
            EXPECT_EQ(img.altura, ca * static_cast<int>(n.size()));
        } else if (tipo == "camada") {
            EXPECT_EQ(img.largura, 480);
        } else {
            // The last kind allowed, so a misspelt layout word fails here.
            EXPECT_EQ(tipo, "imagem");
        }
        // No frame is left empty.
        for (const Quadro& q : quadros(m)) {
            int opacos = 0;
            for (int y = q.y; y < q.y + q.a; ++y)
                for (int x = q.x; x < q.x + q.l; ++x) opacos += img.alfa(x, y) > 0;
            EXPECT_GT(opacos, 0) << "empty frame at " << q.x << "," << q.y;
        }
    }
}

// Background layers are drawn side by side, so the last column has to run on into the first as
// smoothly as columns inside the picture do.
TEST_F(FigurasDaArte, AsCamadasDeFundoEmendamQuandoRepetidasDeLado) {
    for (const auto& [caminho, m] : _manifesto) {
        if (m.layout.empty() || m.layout[0] != "camada") continue;
        SCOPED_TRACE(caminho);
        Imagem img = imagem(caminho);
        // The difference between two columns: the four channels' absolute differences summed, then
        // averaged over the rows, so tall and short layers are measured alike.
        auto diferenca = [&](int xa, int xb) {
            double soma = 0;
            for (int y = 0; y < img.altura; ++y)
                for (int k = 0; k < 4; ++k)
                    soma += std::abs(int(img.rgba[(static_cast<size_t>(y) * img.largura + xa) * 4 + k]) -
                                     int(img.rgba[(static_cast<size_t>(y) * img.largura + xb) * 4 + k]));
            return soma / img.altura;
        };
        // The limit comes from the picture itself: if its sharpest step between neighbouring
        // columns is 12.0, the seam may reach 13.0. A layer with hard vertical edges therefore
        // allows a harder seam.
        double costura = diferenca(img.largura - 1, 0), vizinhas = 0;
        for (int x = 0; x + 1 < img.largura; ++x) vizinhas = std::max(vizinhas, diferenca(x, x + 1));
        EXPECT_LE(costura, vizinhas + 1.0) << "the seam differs more than any two neighbouring columns";
    }
}

TEST_F(FigurasDaArte, ObjetosEPersonagensTemContornoEscuroEmCadaQuadro) {
    // Every opaque pixel on the edge of a sprite's silhouette is the outline colour.
    const std::vector<std::string> pastas = {"arte/personagens/", "arte/inimigos/", "arte/objetos/", "arte/chefe/",
                                             "arte/ui/"};
    // Path prefixes left out of the check; a prefix without a closing slash also covers any longer
    // name that starts with it.
    const std::vector<std::string> sem_contorno = {"arte/personagens/vezo_garrafa/", "arte/personagens/vapor_fx",
                                                   "arte/objetos/correnteza", "arte/objetos/vento_petalas",
                                                   "arte/objetos/duto_ar", "arte/objetos/magma"};
    int vistas = 0;
    for (const auto& [caminho, m] : _manifesto) {
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        auto comeca = [&](const std::string& p) { return caminho.rfind(p, 0) == 0; };
        if (std::none_of(pastas.begin(), pastas.end(), comeca)) continue;
        if (std::any_of(sem_contorno.begin(), sem_contorno.end(), comeca)) continue;
        SCOPED_TRACE(caminho);
        ++vistas;
        Imagem img = imagem(caminho);
        for (const Quadro& q : quadros(m)) {
            // Whatever lies outside the frame counts as empty. A sprite that touches its frame's
            // border needs the outline there, and a neighbouring frame's pixels cannot hide a
            // missing one.
            auto vazio = [&](int x, int y) {
                return x < q.x || y < q.y || x >= q.x + q.l || y >= q.y + q.a || img.alfa(x, y) == 0;
            };
            int erros = 0;
            for (int y = q.y; y < q.y + q.a; ++y)
                for (int x = q.x; x < q.x + q.l; ++x) {
                    if (img.alfa(x, y) == 0) continue;
                    // Only the four direct neighbours count, so a pixel that meets emptiness just
                    // at a corner need not be outline.
                    bool borda = vazio(x - 1, y) || vazio(x + 1, y) || vazio(x, y - 1) || vazio(x, y + 1);
                    if (borda && img.pixel(x, y) != CONTORNO) ++erros;
                }
            EXPECT_EQ(erros, 0) << "frame at " << q.x << "," << q.y << " has edge pixels without the outline";
        }
    }
    // Keeps the test from passing on nothing, should the folder names stop matching the manifest.
    EXPECT_GT(vistas, 10);
}

TEST_F(FigurasDaArte, AVezoTemOsPesNoMesmoPontoDeCadaCelula) {
    const LinhaManifesto* m = linha("arte/personagens/vezo_sheet.png");
    ASSERT_NE(m, nullptr);
    Imagem img = imagem(m->caminho);
    for (const Quadro& q : quadros(*m)) {
        SCOPED_TRACE("cell " + std::to_string(q.x / 48) + "," + std::to_string(q.y / 48));
        // Both extremes start outside the cell, at -1 and at the cell's height, so the first
        // visible pixel replaces them.
        int mais_baixa = -1, topo = q.a, soma_x = 0, n = 0;
        for (int y = 0; y < q.a; ++y)
            for (int x = 0; x < q.l; ++x)
                if (img.alfa(q.x + x, q.y + y)) {
                    mais_baixa = std::max(mais_baixa, y);
                    topo = std::min(topo, y);
                }
        for (int x = 0; x < q.l; ++x)
            if (img.alfa(q.x + x, q.y + mais_baixa)) soma_x += x, ++n;
        // The airborne rows may lift her feet; on the ground they touch the cell bottom.
        int linha_anim = q.y / 48;
        // Rows are counted from 0 down the sheet; these three are exempt from touching the ground.
        bool no_ar = linha_anim == 3 || linha_anim == 4 || linha_anim == 6;
        if (!no_ar) {
            // 47 is the last row of a 48-pixel cell.
            EXPECT_EQ(mais_baixa, 47);
        }
        ASSERT_GT(n, 0);
        // The mean x of the lowest visible row must lie from 16 to 32, around the cell's middle.
        // Feet covering x 20 to 27 give 188 / 8 = 23.5.
        EXPECT_NEAR(static_cast<double>(soma_x) / n, 24.0, 8.0);
        if (linha_anim == 0) {
            // Both end rows are counted: from row 12 to row 47 is 47 - 12 + 1 = 36, and 33 to 39
            // is accepted.
            EXPECT_NEAR(mais_baixa - topo + 1, 36, 3) << "standing height with outline";
        }
    }
}

TEST_F(FigurasDaArte, AsGarrafasCaemSobreAGarrafaDaVezoEEnchemPorNivel) {
    const LinhaManifesto* base = linha("arte/personagens/vezo_sheet.png");
    ASSERT_NE(base, nullptr);
    Imagem vezo = imagem(base->caminho);
    for (const char* agua : {"sulfurosa", "gasosa", "ferruginosa"}) {
        // Starts again at 0 for each water, so level 1 must show at least one pixel and each later
        // level strictly more than the one before.
        int anterior = 0;
        for (int nivel = 1; nivel <= 4; ++nivel) {
            std::string c = std::string("arte/personagens/vezo_garrafa/vezo_garrafa_") + agua + "_" +
                            std::to_string(nivel) + ".png";
            SCOPED_TRACE(c);
            Imagem g = imagem(c);
            // Equal sizes let one (x, y) index both pictures in the loop below.
            ASSERT_EQ(g.largura, vezo.largura);
            ASSERT_EQ(g.altura, vezo.altura);
            int opacos = 0, fora = 0;
            for (int y = 0; y < g.altura; ++y)
                for (int x = 0; x < g.largura; ++x)
                    if (g.alfa(x, y)) {
                        ++opacos;
                        // Counts the overlay's visible pixels that fall where the player's sheet
                        // is fully transparent.
                        fora += vezo.alfa(x, y) == 0;
                    }
            EXPECT_EQ(fora, 0) << "overlay pixels outside the player's picture";
            EXPECT_GT(opacos, anterior) << "a fuller bottle shows more water";
            anterior = opacos;
        }
    }
}

TEST_F(FigurasDaArte, OsTilesCobremSuaColisao) {
    for (const auto& [caminho, m] : _manifesto) {
        if (m.layout.empty() || m.layout[0] != "tiles") continue;
        SCOPED_TRACE(caminho);
        Imagem img = imagem(caminho);
        // True when the tile's rows y0 to y1, both included, are opaque over all 16 columns; tile
        // n starts at x = 16 * n.
        auto opaco_total = [&](int tile, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = 0; x < 16; ++x)
                    if (img.alfa(tile * 16 + x, y) != 255) return false;
            return true;
        };
        EXPECT_TRUE(opaco_total(1, 0, 15)) << "earth";
        EXPECT_TRUE(opaco_total(2, 0, 15)) << "step";
        EXPECT_TRUE(opaco_total(3, 0, 15)) << "solid block";
        // Rows 0 and 1 may have gaps between the blades; from row 2 down the ground must hide what
        // is behind it.
        EXPECT_TRUE(opaco_total(0, 2, 15)) << "grass below its blades";
        // Rows 4 to 8 must be solid and rows 12 to 15 fully clear; the rows between and above are
        // left free.
        EXPECT_TRUE(opaco_total(4, 4, 8)) << "one-way platform strip";
        for (int y = 12; y < 16; ++y)
            for (int x = 0; x < 16; ++x) EXPECT_EQ(img.alfa(4 * 16 + x, y), 0) << "platform leaves room below";
        // Only the 7-tile sets have edge tiles, 5 and 6. One sample at row 10 is taken on the
        // outer column of each: x 80 for the left and 6 * 16 + 15 = 111 for the right.
        if (m.largura == 112) {
            EXPECT_EQ(img.pixel(5 * 16, 10), CONTORNO) << "left edge tile is outlined on its left";
            EXPECT_EQ(img.pixel(6 * 16 + 15, 10), CONTORNO) << "right edge tile is outlined on its right";
            EXPECT_NE(img.pixel(0 * 16, 10), CONTORNO) << "plain grass is not";
        }
    }
}

}  // namespace
