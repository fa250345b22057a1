#include "desenho_fundo.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "paleta.hpp"
#include "sorteio.hpp"

namespace {

constexpr int L = DesenhoFundo::LARGURA;
constexpr float PI = 3.14159265f;

Cor hx(const char* h) { return Cor::hex(h); }

// A 4 x 4 ordered dither: whether pixel (x, y) is among the share p of
// pixels taken, spread evenly.
bool pontilhado(int x, int y, float p) {
    static constexpr int LIMIAR[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(LIMIAR[y & 3][x & 3]) + 0.5f) / 16.0f < p;
}

// Draws something three times, one layer width apart, so it wraps at the seam.
void repetir(const std::function<void(int)>& desenhar) {
    for (int dx : {-L, 0, L}) desenhar(dx);
}

// A periodic ridge line: y of the ridge at column x.
float crista(int x, float base, float amplitude, uint32_t semente, int passo) {
    float r = Sorteio::ruido(static_cast<float>(x), passo, L, semente) * 0.7f +
              Sorteio::ruido(static_cast<float>(x), passo / 4, L, semente + 1) * 0.3f;
    return base - r * amplitude;
}

// Fills everything below a ridge with a vertical gradient and lights its top edge.
void serra(Tela& t, float base, float amplitude, uint32_t semente, int passo, Cor topo, Cor fundo, Cor luz) {
    for (int x = 0; x < L; ++x) {
        int y0 = static_cast<int>(std::round(crista(x, base, amplitude, semente, passo)));
        for (int y = std::max(y0, 0); y < t.altura(); ++y) {
            float f = static_cast<float>(y - y0) / std::max(1, t.altura() - y0);
            t.por(x, y, Cor::entre(topo, fundo, f));
        }
        if (y0 >= 0 && y0 < t.altura()) t.por(x, y0, luz);
    }
}

void estrelas(Tela& t, int ate, uint32_t semente, int quantas) {
    Sorteio s(semente);
    for (int i = 0; i < quantas; ++i) {
        int x = s.inteiro(0, L - 1), y = s.inteiro(0, ate - 1);
        float brilho = s.real();
        Cor c = brilho > 0.85f ? Paleta::LUZ : Paleta::CREME.com_alfa(static_cast<uint8_t>(120 + brilho * 135));
        t.pintar(x, y, c);
        if (brilho > 0.93f) {
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                t.pintar((x + dx + L) % L, y + dy, Paleta::LUZ.com_alfa(150));
        }
    }
}

void nuvem(Tela& t, float cx, float cy, float tamanho, Cor corpo, Cor sombra) {
    repetir([&](int dx) {
        float x = cx + dx;
        t.elipse(x, cy + tamanho * 0.25f, tamanho * 1.6f, tamanho * 0.55f, sombra);
        t.disco(x - tamanho * 0.7f, cy, tamanho * 0.6f, corpo);
        t.disco(x, cy - tamanho * 0.3f, tamanho * 0.8f, corpo);
        t.disco(x + tamanho * 0.8f, cy, tamanho * 0.55f, corpo);
        t.elipse(x, cy + tamanho * 0.1f, tamanho * 1.5f, tamanho * 0.45f, corpo);
    });
}

// A plume of steam rising from (x, y).
void vapor(Tela& t, float x, float y, float altura, uint32_t semente) {
    Sorteio s(semente);
    for (int i = 0; i < 9; ++i) {
        float f = i / 8.0f;
        float px = x + std::sin(f * 5.0f + semente) * 4.0f * f + f * 6.0f;
        float py = y - f * altura;
        t.disco(px, py, 2.0f + f * 5.0f, Paleta::VAPOR.com_alfa(static_cast<uint8_t>(200 - f * 150)));
    }
    (void)s;
}

// A foliage blob tree: trunk plus clustered discs, lit from the upper left.
void arvore(Tela& t, float x, float base, float tamanho, Cor escura, Cor media, Cor clara, Cor tronco) {
    t.retangulo(static_cast<int>(x - 1), static_cast<int>(base - tamanho), 3, static_cast<int>(tamanho), tronco);
    float cy = base - tamanho * 1.1f;
    t.disco(x, cy, tamanho * 0.75f, escura);
    t.disco(x - tamanho * 0.35f, cy - tamanho * 0.1f, tamanho * 0.5f, media);
    t.disco(x + tamanho * 0.3f, cy - tamanho * 0.3f, tamanho * 0.45f, media);
    t.disco(x - tamanho * 0.3f, cy - tamanho * 0.35f, tamanho * 0.25f, clara);
}

void arbustos(Tela& t, float base, float tamanho, uint32_t semente, Cor escura, Cor media, Cor clara) {
    Sorteio s(semente);
    for (int x = 0; x < L; x += 10) {
        float r = tamanho * (0.7f + 0.5f * s.real());
        float dx0 = static_cast<float>(x);
        repetir([&](int dx) {
            t.disco(dx0 + dx, base - r * 0.6f, r, escura);
            t.disco(dx0 + dx - r * 0.3f, base - r * 0.8f, r * 0.6f, media);
            t.disco(dx0 + dx - r * 0.4f, base - r * 1.1f, r * 0.25f, clara);
        });
    }
    // The body of the hedge, below its crowns: leaves in and out of shade.
    const Cor funda = Cor::entre(escura, Paleta::CONTORNO, 0.35f);
    for (int y = static_cast<int>(base); y < t.altura(); ++y)
        for (int x = 0; x < L; ++x) {
            const float folha = Sorteio::hash_real(x / 2, y, semente + 7);
            t.por(x, y, folha < 0.22f ? media : (folha > 0.8f ? funda : escura));
        }
}

// A house front: wall, roof of clay tiles, windows and a door.
void casa(Tela& t, int x, int base, int largura, int altura, Cor parede, Cor telhado, Cor janela, bool torre) {
    Cor sombra_parede = Cor::entre(parede, Paleta::CONTORNO, 0.35f);
    t.retangulo(x, base - altura, largura, altura, parede);
    t.retangulo(x + largura - 2, base - altura, 2, altura, sombra_parede);
    int beiral = 3;
    int topo_telhado = base - altura - (torre ? 16 : largura / 3);
    if (torre) {
        t.poligono({{x - 1.0f, base - altura + 0.0f}, {x + largura / 2.0f, topo_telhado + 0.0f},
                    {x + largura + 1.0f, base - altura + 0.0f}}, telhado);
    } else {
        t.poligono({{x - beiral + 0.0f, base - altura + 0.0f}, {x + 4.0f, topo_telhado + 0.0f},
                    {x + largura - 4.0f, topo_telhado + 0.0f}, {x + largura + beiral + 0.0f, base - altura + 0.0f}},
                   telhado);
        for (int y = topo_telhado + 2; y < base - altura; y += 3)
            t.retangulo(x - beiral + 2, y, largura + 2 * beiral - 4, 1, Cor::entre(telhado, Paleta::CONTORNO, 0.3f));
    }
    t.retangulo(x - beiral, base - altura, largura + 2 * beiral, 1, Cor::entre(telhado, Paleta::CONTORNO, 0.5f));
    // Windows in a grid.
    for (int wy = base - altura + 5; wy < base - 10; wy += 11)
        for (int wx = x + 4; wx + 4 < x + largura - 2; wx += 9) {
            t.retangulo(wx, wy, 5, 6, janela);
            t.retangulo(wx, wy, 5, 1, Cor::entre(janela, Paleta::CONTORNO, 0.5f));
        }
    t.retangulo(x + largura / 2 - 3, base - 9, 6, 9, Cor::entre(parede, Paleta::CONTORNO, 0.55f));
}

// People seen from behind: heads and shoulders in festive colours.
void pessoas(Tela& t, int base, uint32_t semente, int fileiras) {
    const Cor roupas[] = {hx("#d8384a"), hx("#4fb0cf"), hx("#f2d959"), hx("#5f9e5a"), hx("#b06ad0"), hx("#f0a0b8"),
                          hx("#e07a3a"), hx("#fbf7f1")};
    const Cor peles[] = {hx("#f0c8a0"), hx("#c8905e"), hx("#8a5a3a"), hx("#e0a878")};
    const Cor cabelos[] = {hx("#2a1a18"), hx("#5a3826"), hx("#c89040"), hx("#1a1024")};
    for (int f = 0; f < fileiras; ++f) {
        Sorteio s(semente + f * 31);
        int y = base - (fileiras - 1 - f) * 9;
        for (int x = (f % 2) * 6; x < L; x += 12) {
            int px = x + s.inteiro(-2, 2);
            Cor roupa = roupas[s.inteiro(0, 7)], pele = peles[s.inteiro(0, 3)], cabelo = cabelos[s.inteiro(0, 3)];
            int alt = s.inteiro(0, 4);
            bool chapeu = s.real() < 0.25f;
            Cor escura = Cor::entre(roupa, Paleta::CONTORNO, 0.4f);
            repetir([&](int dx) {
                float cx = static_cast<float>(px + dx);
                float topo = static_cast<float>(y - 22 - alt);
                t.elipse(cx, topo + 20, 7.0f, 8.0f, Paleta::CONTORNO);
                t.elipse(cx, topo + 20, 6.0f, 7.0f, roupa);
                t.retangulo(static_cast<int>(cx) + 2, static_cast<int>(topo) + 16, 3, 12, escura);
                t.disco(cx, topo + 7, 5.0f, Paleta::CONTORNO);
                t.disco(cx, topo + 7, 4.0f, pele);
                t.elipse(cx, topo + 5, 4.0f, 3.0f, cabelo);
                if (chapeu) {
                    t.retangulo(static_cast<int>(cx) - 6, static_cast<int>(topo) + 3, 12, 2, hx("#e8c89a"));
                    t.retangulo(static_cast<int>(cx) - 3, static_cast<int>(topo), 6, 3, hx("#e8c89a"));
                }
            });
        }
    }
}

// ---------------------------------------------------------------------------

Tela ceu_estrelado(int h) {
    Tela t(L, h);
    t.degrade(0, 0, L, h, hx("#140a24"), hx("#4a3375"));
    estrelas(t, h - 10, 11, 260);
    // A faint band of the milky way.
    for (int x = 0; x < L; ++x) {
        float y = 60 + 25 * std::sin(x * 2 * PI / L);
        for (int k = -10; k <= 10; ++k)
            if (Sorteio::hash_real(x, k, 5) < 0.12f)
                t.pintar(x, static_cast<int>(y + k), Paleta::LILAS.com_alfa(static_cast<uint8_t>(90 - std::abs(k) * 7)));
    }
    t.disco(380, 40, 9, Paleta::LUZ);
    t.disco(384, 37, 8, hx("#241640"));
    return t;
}

Tela serra_anelar(int h, bool lisa) {
    Tela t(L, h);
    int passo = lisa ? 160 : 80;
    serra(t, h * 0.45f, h * 0.4f, lisa ? 21 : 22, passo, hx("#b3a6d6"), hx("#9a8fc0"), hx("#d6ccee"));
    if (!lisa) {
        // The sleeping volcano: a broad cone with a wisp of steam.
        float cx = 300, topo = 10;
        t.poligono({{cx - 120, static_cast<float>(h)}, {cx - 18, topo}, {cx + 18, topo}, {cx + 120, static_cast<float>(h)}},
                   hx("#8d7fb8"));
        t.poligono({{cx - 18, topo}, {cx + 18, topo}, {cx + 30, topo + 14}, {cx - 30, topo + 14}}, hx("#a497cc"));
        t.retangulo(static_cast<int>(cx) - 14, static_cast<int>(topo), 28, 1, hx("#d6ccee"));
        vapor(t, cx - 4, topo - 2, 26, 3);
        vapor(t, cx + 6, topo - 1, 18, 4);
    }
    serra(t, h * 0.8f, h * 0.35f, lisa ? 23 : 24, passo / 2 * (lisa ? 2 : 1), hx("#7f78b4"), hx("#6f6aa6"), hx("#a6a0d4"));
    // Green foothills in front, where the town begins.
    serra(t, h - 6.0f, 14, 25, 48, hx("#5e8a7a"), hx("#4e7a6e"), hx("#7eaa8a"));
    return t;
}

Tela telhados_cidade(int h) {
    Tela t(L, h);
    const Cor paredes[] = {hx("#fbf7f1"), hx("#f2d9a8"), hx("#e8b8a0"), hx("#c8e0d0"), hx("#f0e0b0")};
    const Cor telhados[] = {hx("#c4553a"), hx("#a8402e"), hx("#d06a40")};
    Sorteio s(40);
    int x = 0;
    int i = 0;
    // Houses packed edge to edge; the row is laid out to end exactly at 480.
    const int larguras[] = {36, 28, 44, 30, 40, 24, 34, 38, 30, 42, 26, 36, 32, 40};
    for (int lg : larguras) {
        int alt = 26 + s.inteiro(0, 30);
        bool torre = (i == 4 || i == 10);
        if (torre) alt += 34;
        casa(t, x, h, lg, alt, paredes[s.inteiro(0, 4)], telhados[s.inteiro(0, 2)], hx("#5a6a9a"), torre);
        if (!torre && s.real() < 0.5f) {
            int cx = x + lg - 8;
            t.retangulo(cx, h - alt - 16, 4, 10, hx("#86352c"));
            vapor(t, cx + 2, h - alt - 18, 20, 40 + i);
        }
        x += lg;
        ++i;
    }
    // The bandstand dome peeking between roofs.
    return t;
}

Tela vegetacao(int h) {
    Tela t(L, h);
    Sorteio s(50);
    for (int x = 8; x < L; x += 48) {
        float px = static_cast<float>(x + s.inteiro(-6, 6));
        float tam = 20.0f + s.inteiro(0, 8);
        repetir([&](int dx) {
            arvore(t, px + dx, static_cast<float>(h), tam, Paleta::FOLHA_ESCURA, Paleta::FOLHA, Paleta::FOLHA_CLARA,
                   Paleta::MADEIRA_ESCURA);
        });
    }
    arbustos(t, h - 10.0f, 9, 51, Paleta::MATA, Paleta::FOLHA_ESCURA, Paleta::FOLHA);
    // Flowers in the hedge.
    for (int x = 3; x < L; x += 7) {
        int y = h - 14 + static_cast<int>(Sorteio::hash(x, 0, 52) % 8);
        t.por(x, y, (x / 7) % 3 == 0 ? Paleta::ROSA : ((x / 7) % 3 == 1 ? Paleta::OURO : Paleta::CREME));
    }
    return t;
}

// The street under the crowd: the picture's last rows, below the ground's
// surface in the view, so that it shows only down a pit or from a climb,
// where the layer's foot carries it on.
constexpr int RUA_DA_MULTIDAO = 6;

Tela multidao(int h) {
    Tela t(L, h);
    // Striped awnings of the stalls behind the crowd.
    const Cor listras[] = {hx("#d8384a"), hx("#4fb0cf"), hx("#f2d959"), hx("#5f9e5a")};
    for (int i = 0; i < 8; ++i) {
        int x = i * 60;
        Cor c = listras[i % 4];
        t.retangulo(x + 4, 8, 52, h - 8, hx("#8c5a36"));
        for (int k = 0; k < 52; ++k) t.retangulo(x + 4 + k, 4, 1, 10, (k / 6) % 2 ? c : Paleta::CREME);
        for (int k = 0; k < 52; k += 6) t.disco(x + 7.0f + k, 14, 3, (k / 6) % 2 ? c : Paleta::CREME);
        t.retangulo(x + 4, 4, 52, 1, Paleta::CONTORNO);
    }
    pessoas(t, h, 60, 3);
    // The cobbled street the crowd stands in.
    const Cor junta = hx("#2e2428"), pedra = hx("#4e4244");
    t.retangulo(0, h - RUA_DA_MULTIDAO, L, RUA_DA_MULTIDAO, junta);
    for (int y = h - RUA_DA_MULTIDAO + 1, fiada = 0; y < h; y += 3, ++fiada)
        for (int x = (fiada % 2) * 3 - 6; x < L; x += 6) t.retangulo(x, y, 5, 2, pedra);
    return t;
}

Tela palace_noite(int h) {
    Tela t(L, h);
    Cor parede = hx("#6a5a9a"), sombra = hx("#4a3a7a"), luz = hx("#f2d959"), telhado = hx("#3a2a5a");
    // The palace: a long front with a central dome, repeated once per layer width.
    int base = h;
    // Central dome on its drum, behind the front.
    t.elipse(240, base - 96, 28, 22, telhado);
    t.elipse(240, base - 97, 25, 19, hx("#7a6aaa"));
    t.elipse(232, base - 104, 8, 6, hx("#9a8aca"));
    t.retangulo(212, base - 96, 56, 26, parede);
    for (int x = 220; x < 262; x += 10) t.retangulo(x, base - 90, 4, 12, luz);
    t.retangulo(210, base - 98, 60, 3, telhado);
    t.retangulo(238, base - 128, 4, 12, telhado);
    t.disco(240, base - 130, 3, luz);
    t.retangulo(20, base - 70, 440, 70, parede);
    for (int x = 20; x < 460; x += 40) t.retangulo(x, base - 70, 4, 70, sombra);
    t.retangulo(14, base - 76, 452, 6, telhado);
    // Windows, most of them lit.
    for (int y = base - 62; y < base - 12; y += 18)
        for (int x = 28; x < 452; x += 14) {
            bool acesa = Sorteio::hash(x, y, 70) % 4 != 0;
            t.retangulo(x, y, 6, 10, acesa ? luz : hx("#2a1d4a"));
            if (acesa) t.retangulo(x, y, 6, 2, Paleta::LUZ);
        }
    for (int tx : {40, 440}) {
        t.retangulo(tx - 12, base - 104, 24, 34, parede);
        t.poligono({{tx - 14.0f, base - 104.0f}, {tx + 0.0f, base - 124.0f}, {tx + 14.0f, base - 104.0f}}, telhado);
        t.retangulo(tx - 4, base - 96, 8, 10, luz);
    }
    // Palm trees in front at the seam, so the ends meet on foliage.
    for (int px : {0, 240}) {
        repetir([&](int dx) {
            int x = px + dx;
            t.traco(x, base, x + 4, base - 50, 3, hx("#2a1d3a"));
            for (int k = 0; k < 6; ++k) {
                float a = k * PI / 5;
                t.traco(x + 4, base - 50, x + 4 + std::cos(a) * 16, base - 50 + std::sin(a) * 6 - 6, 2, hx("#24304a"));
            }
        });
    }
    return t;
}

Tela parque_fonte(int h) {
    Tela t(L, h);
    arbustos(t, h - 16.0f, 8, 80, Paleta::MATA, Paleta::FOLHA_ESCURA, Paleta::FOLHA);
    // Lamp posts.
    for (int x = 30; x < L; x += 120) {
        t.retangulo(x, h - 60, 2, 60, Paleta::CONTORNO);
        t.disco(x + 1, h - 62, 4, Paleta::LUZ);
        t.disco(x + 1, h - 62, 8, Paleta::LUZ.com_alfa(60));
    }
    // The fountain: a basin with a tall spray.
    for (int cx : {150, 390}) {
        t.elipse(cx, h - 8, 36, 8, hx("#a89c92"));
        t.elipse(cx, h - 10, 32, 5, Paleta::AGUA);
        t.retangulo(cx - 4, h - 30, 8, 20, hx("#c8bcb2"));
        t.elipse(cx, h - 30, 14, 3, hx("#c8bcb2"));
        for (int k = -3; k <= 3; ++k)
            for (int i = 0; i < 14; ++i) {
                float f = i / 13.0f;
                float x = cx + k * 4 * f, y = h - 32 - 28 * std::sin(f * PI * 0.9f) - 10 * (1 - std::abs(k) / 3.0f) * std::sin(f * PI);
                t.disco(x, y, 1.2f, Paleta::AGUA_CLARA.com_alfa(200));
            }
    }
    return t;
}

Tela salao_cassino(int h) {
    Tela t(L, h);
    t.degrade(0, 0, L, h, hx("#3a1030"), hx("#6a1a3a"));
    // Wallpaper diamonds.
    for (int y = 0; y < h; y += 12)
        for (int x = (y / 12) % 2 * 6; x < L; x += 12) t.pintar(x, y, Paleta::OURO.com_alfa(90));
    // Columns with gold capitals, every 96 px so the hall repeats.
    for (int x = 0; x < L; x += 96) {
        repetir([&](int dx) {
            int cx = x + dx;
            t.retangulo(cx - 8, 20, 16, h - 20, hx("#e8d8c8"));
            t.retangulo(cx - 8, 20, 3, h - 20, hx("#fbf7f1"));
            t.retangulo(cx + 5, 20, 3, h - 20, hx("#b8a8a0"));
            t.retangulo(cx - 11, 14, 22, 8, Paleta::OURO);
            t.retangulo(cx - 11, h - 30, 22, 8, Paleta::OURO);
        });
        // Red curtains between the columns.
        int cx = x + 48;
        for (int k = -30; k <= 30; ++k) {
            float onda = std::sin(k * 0.6f);
            Cor c = onda > 0 ? hx("#b0304a") : hx("#8a1e3a");
            int fim = 60 + static_cast<int>(std::abs(k) * 2.2f);
            t.retangulo(cx + k, 0, 1, fim, c);
        }
        t.retangulo(cx - 32, 0, 64, 6, Paleta::OURO);
        // Chandelier.
        t.retangulo(cx, 0, 1, 30, Paleta::OURO);
        t.elipse(cx, 34, 14, 5, Paleta::OURO);
        for (int k = -12; k <= 12; k += 6) t.disco(cx + k, 30, 2, Paleta::LUZ);
        t.disco(cx, 34, 24, Paleta::LUZ.com_alfa(25));
    }
    // Wainscot and floor.
    t.retangulo(0, h - 40, L, 2, Paleta::OURO);
    t.degrade(0, h - 38, L, 38, hx("#4a1a3a"), hx("#2a0e24"));
    // Card tables in silhouette.
    for (int x = 40; x < L; x += 160) {
        t.elipse(x + 8, h - 22, 26, 6, hx("#2e7a4a"));
        t.retangulo(x + 6, h - 18, 4, 18, hx("#2a0e24"));
    }
    return t;
}

Tela represa(int h) {
    Tela t(L, h);
    // A concrete dam across the valley, with its spillway and the lake behind it.
    serra(t, 40, 30, 90, 96, hx("#6e8a7a"), hx("#4e6a5e"), hx("#8eaa8a"));
    t.degrade(0, 40, L, 20, Paleta::AGUA, Paleta::AGUA_ESCURA);
    t.retangulo(0, 56, L, h - 56, hx("#b8b4b0"));
    for (int x = 0; x < L; x += 40) {
        t.retangulo(x, 56, 3, h - 56, hx("#8e8a88"));
        t.retangulo(x + 3, 56, 1, h - 56, hx("#d8d4d0"));
    }
    t.retangulo(0, 52, L, 4, hx("#d8d4d0"));
    t.retangulo(0, 56, L, 1, Paleta::CONTORNO.com_alfa(120));
    // Spillway gates pouring water.
    for (int x = 60; x < L; x += 120) {
        t.retangulo(x, 56, 36, h - 56, Paleta::AGUA_CLARA);
        for (int k = 0; k < 36; k += 3) t.retangulo(x + k, 56, 1, h - 56, Paleta::AGUA);
        t.retangulo(x - 2, 48, 40, 8, hx("#8e8a88"));
        for (int k = 0; k < 10; ++k) t.disco(x + 4 + k * 3.5f, h - 6.0f - (k % 3) * 3, 6, Paleta::VAPOR.com_alfa(170));
    }
    return t;
}

Tela zoo_aves(int h) {
    Tela t(L, h);
    arbustos(t, h - 12.0f, 8, 100, Paleta::MATA, Paleta::FOLHA_ESCURA, Paleta::FOLHA);
    // Aviary domes of mesh.
    for (int cx : {80, 320}) {
        t.elipse(cx, h - 10, 56, 50, hx("#c8d8e0").com_alfa(70));
        for (int k = -56; k <= 56; k += 8) {
            float altura = 50 * std::sqrt(std::max(0.0f, 1 - (k / 56.0f) * (k / 56.0f)));
            t.retangulo(cx + k, static_cast<int>(h - 10 - altura), 1, static_cast<int>(altura) + 10, hx("#4a4656"));
        }
        for (int y = h - 58; y < h; y += 10) {
            float dy = (h - 10 - y) / 50.0f;
            float meia = 56 * std::sqrt(std::max(0.0f, 1 - dy * dy));
            t.retangulo(static_cast<int>(cx - meia), y, static_cast<int>(2 * meia), 1, hx("#4a4656"));
        }
        t.disco(cx, h - 62, 3, Paleta::OURO);
    }
    // Parrots perched on branches.
    const Cor aves[] = {hx("#d8384a"), hx("#4fb0cf"), hx("#f2d959"), hx("#5fbe5a")};
    for (int i = 0; i < 10; ++i) {
        int x = 20 + i * 47, y = h - 28 - (i % 3) * 8;
        t.retangulo(x - 6, y + 4, 14, 2, Paleta::MADEIRA_ESCURA);
        t.elipse(x, y, 3, 4, Paleta::CONTORNO);
        t.elipse(x, y, 2, 3, aves[i % 4]);
        t.retangulo(x, y + 3, 1, 5, aves[(i + 1) % 4]);
        t.por(x + 1, y - 2, Paleta::OURO);
    }
    return t;
}

Tela veu_das_noivas(int h) {
    Tela t(L, h);
    // Cliffs with cascades like a bridal veil.
    serra(t, 30, 24, 110, 96, hx("#7a7a8e"), hx("#545468"), hx("#9a9ab0"));
    for (int x = 0; x < L; ++x)
        for (int y = 30; y < h; ++y)
            if (Sorteio::hash_real(x / 3, y / 5, 111) < 0.15f) t.pintar(x, y, hx("#3e3e52").com_alfa(120));
    // Moss on the ledges.
    for (int y = 40; y < h; y += 22)
        for (int x = 0; x < L; ++x)
            if (Sorteio::ruido(static_cast<float>(x), 24, L, 112 + y) > 0.55f) t.retangulo(x, y, 1, 3, Paleta::FOLHA_ESCURA);
    for (int cx : {90, 250, 400}) {
        int larg = cx == 250 ? 40 : 24;
        for (int x = -larg / 2; x < larg / 2; ++x) {
            float topo = 18 + std::abs(x) * 0.3f;
            for (int y = static_cast<int>(topo); y < h; ++y) {
                float f = Sorteio::hash_real(cx + x, y / 3, 113);
                Cor c = f < 0.5f ? Paleta::AGUA_CLARA : (f < 0.8f ? Paleta::CREME : Paleta::AGUA);
                t.por(cx + x, y, c);
            }
        }
        for (int k = 0; k < 8; ++k) t.disco(cx + (k - 4) * larg / 6.0f, h - 8.0f + (k % 2) * 3, larg / 3.0f, Paleta::VAPOR.com_alfa(150));
    }
    return t;
}

Tela mata_atlantica(int h) {
    Tela t(L, h);
    Sorteio s(120);
    for (int x = 0; x < L; x += 30) {
        float px = static_cast<float>(x + s.inteiro(-5, 5)), tam = 16.0f + s.inteiro(0, 10);
        repetir([&](int dx) {
            arvore(t, px + dx, static_cast<float>(h), tam, hx("#1e4a38"), hx("#2e6a48"), hx("#4e9a5a"), hx("#3a2a26"));
        });
    }
    arbustos(t, h - 14.0f, 10, 121, hx("#1a3a30"), hx("#2a5a40"), hx("#5aa060"));
    // Fern fronds.
    for (int x = 5; x < L; x += 19) {
        for (int k = -3; k <= 3; ++k)
            t.traco(x, h - 2.0f, x + k * 4.0f, h - 18.0f + std::abs(k) * 2, 1.5f, hx("#6ab860"));
    }
    return t;
}

Tela usina_ruinas(int h) {
    Tela t(L, h);
    Cor tijolo = hx("#8a4a3e"), escuro = hx("#5a2e2e"), claro = hx("#a8604a");
    // The powerhouse hall with broken arched windows.
    t.retangulo(40, h - 80, 260, 80, tijolo);
    for (int y = h - 80; y < h; y += 4)
        for (int x = 40 + (y / 4 % 2) * 4; x < 300; x += 8) t.por(x, y, escuro);
    for (int x = 56; x < 290; x += 34) {
        t.retangulo(x, h - 64, 18, 36, hx("#2a1d2e"));
        t.disco(x + 9, h - 64, 9, hx("#2a1d2e"));
        t.retangulo(x + 8, h - 72, 2, 44, escuro);
    }
    // Broken roof line.
    for (int x = 40; x < 300; ++x) {
        int falha = static_cast<int>(Sorteio::ruido(static_cast<float>(x), 20, L, 130) * 14);
        t.retangulo(x, h - 80, 1, falha, Paleta::TRANSPARENTE);
        for (int y = h - 80; y < h - 80 + falha; ++y) t.por(x, y, Paleta::TRANSPARENTE);
        t.por(x, h - 80 + falha, claro);
    }
    // Chimney and big pipes.
    t.retangulo(330, h - 124, 18, 124, tijolo);
    t.retangulo(328, h - 128, 22, 6, escuro);
    vapor(t, 339, h - 130, 24, 131);
    for (int y : {h - 30, h - 18}) {
        t.retangulo(300, y, 180, 6, Paleta::FERRO);
        t.retangulo(300, y, 180, 1, Paleta::FERRO_CLARO);
        t.retangulo(0, y, 40, 6, Paleta::FERRO);
        t.retangulo(0, y, 40, 1, Paleta::FERRO_CLARO);
    }
    // Vines over the ruin.
    for (int x = 40; x < 300; x += 6)
        for (int y = h - 78; y < h - 40; ++y)
            if (Sorteio::hash_real(x, y, 132) < 0.3f) t.por(x + (y % 3), y, Paleta::FOLHA_ESCURA);
    return t;
}

Tela recanto_japones(int h) {
    Tela t(L, h);
    Cor vermelho = hx("#d84a38"), escuro = hx("#8a2a2e");
    // Pagoda.
    int px = 330;
    for (int n = 0; n < 4; ++n) {
        int y = h - 20 - n * 24, larg = 60 - n * 10;
        t.retangulo(px - larg / 2 + 6, y - 16, larg - 12, 16, hx("#f0e0c8"));
        t.poligono({{px - larg / 2.0f - 6, y - 14.0f}, {px + 0.0f, y - 26.0f}, {px + larg / 2.0f + 6, y - 14.0f},
                    {px + larg / 2.0f, y - 10.0f}, {px - larg / 2.0f, y - 10.0f}},
                   hx("#3a3048"));
    }
    t.retangulo(px - 1, h - 130, 2, 16, hx("#3a3048"));
    // Torii gate.
    int gx = 120;
    t.retangulo(gx - 30, h - 70, 5, 70, vermelho);
    t.retangulo(gx + 25, h - 70, 5, 70, vermelho);
    t.retangulo(gx - 40, h - 78, 80, 6, vermelho);
    t.retangulo(gx - 36, h - 64, 72, 4, vermelho);
    t.retangulo(gx - 40, h - 78, 80, 1, escuro);
    // Cherry trees in bloom.
    for (int cx : {30, 210, 440}) {
        repetir([&](int dx) {
            arvore(t, cx + dx, static_cast<float>(h), 22, hx("#c8709a"), hx("#f0a0b8"), hx("#ffd0e0"), hx("#5a3a3a"));
        });
    }
    // Arched red bridge.
    for (int x = -40; x <= 40; ++x) {
        float y = h - 14 - 14 * std::cos(x / 40.0f * PI / 2);
        t.retangulo(gx + 120 + x, static_cast<int>(y), 1, 4, vermelho);
        if (x % 10 == 0) t.retangulo(gx + 120 + x, static_cast<int>(y) - 6, 1, 6, escuro);
    }
    t.retangulo(0, h - 4, L, 4, Paleta::AGUA);
    return t;
}

Tela fonte_dos_amores(int h) {
    Tela t(L, h);
    arbustos(t, h - 12.0f, 9, 140, hx("#2a5a40"), hx("#4a8a4a"), hx("#8ad07a"));
    // Heart-shaped topiaries and rose beds.
    for (int cx : {60, 300}) {
        t.disco(cx - 8, h - 40, 11, hx("#3a7a4a"));
        t.disco(cx + 8, h - 40, 11, hx("#3a7a4a"));
        t.poligono({{cx - 19.0f, h - 38.0f}, {cx + 19.0f, h - 38.0f}, {cx + 0.0f, h - 16.0f}}, hx("#3a7a4a"));
        t.disco(cx - 10, h - 44, 4, hx("#6aaa5a"));
        t.retangulo(cx - 1, h - 16, 3, 16, Paleta::MADEIRA_ESCURA);
    }
    // The lovers' fountain: a statue on a basin.
    for (int cx : {180, 420}) {
        t.elipse(cx, h - 8, 30, 7, hx("#e8d8d0"));
        t.elipse(cx, h - 10, 26, 4, Paleta::AGUA);
        t.retangulo(cx - 5, h - 34, 10, 24, hx("#e8d8d0"));
        t.disco(cx - 2, h - 40, 4, hx("#f4ece8"));
        t.disco(cx + 3, h - 40, 4, hx("#f4ece8"));
        t.disco(cx, h - 50, 3, Paleta::ROSA);
        for (int k = -1; k <= 1; k += 2)
            for (int i = 0; i < 10; ++i) {
                float f = i / 9.0f;
                t.disco(cx + k * f * 20, h - 44 + 30 * f * f - 8 * f, 1.2f, Paleta::AGUA_CLARA);
            }
    }
    for (int x = 2; x < L; x += 5)
        t.por(x, h - 13 + static_cast<int>(Sorteio::hash(x, 1, 141) % 6), (x / 5) % 2 ? Paleta::VERMELHO : Paleta::ROSA);
    return t;
}

Tela sao_domingos_topo(int h) {
    Tela t(L, h);
    serra(t, h - 30.0f, 60, 150, 120, hx("#8e9a7a"), hx("#6a7a5a"), hx("#c0cc9a"));
    // Rock outcrops.
    for (int x = 0; x < L; ++x) {
        float y0 = crista(x, h - 30.0f, 60, 150, 120);
        for (int y = static_cast<int>(y0) + 3; y < h; ++y)
            if (Sorteio::ruido(static_cast<float>(x), 16, L, 151 + y / 12) > 0.7f) t.por(x, y, hx("#8a8486"));
    }
    // The summit cross and a hang glider ramp.
    int cx = 200;
    int topo = static_cast<int>(crista(cx, h - 30.0f, 60, 150, 120));
    t.retangulo(cx - 1, topo - 30, 3, 30, Paleta::CREME);
    t.retangulo(cx - 8, topo - 24, 17, 3, Paleta::CREME);
    t.traco(360, crista(360, h - 30.0f, 60, 150, 120) - 2, 400, crista(360, h - 30.0f, 60, 150, 120) - 12, 2, Paleta::MADEIRA);
    return t;
}

// The sea of clouds thins out over its lowest NUVEM_RALA px into the valley
// far below, whose floor, its last VALE px or so, darkens toward the bottom
// of the view.
constexpr int NUVEM_RALA = 32, VALE = 24;

Tela nuvens(int h) {
    Tela t(L, h);
    // The valley: a wooded floor under a ragged edge.
    const Cor vale = hx("#3a4e3e"), fundo_do_vale = hx("#0e1614");
    for (int x = 0; x < L; ++x) {
        const int topo = h - VALE + static_cast<int>(Sorteio::ruido(static_cast<float>(x), 40, L, 161) * 6.0f);
        for (int y = std::max(topo, 0); y < h; ++y) {
            const float f = static_cast<float>(y - topo) / static_cast<float>(h - topo);
            Cor c = Cor::entre(vale, fundo_do_vale, f);
            if (Sorteio::hash_real(x / 2, y / 2, 162) < 0.3f) c = Cor::entre(c, Paleta::CONTORNO, 0.4f);
            t.por(x, y, c);
        }
    }
    Tela ceu(L, h);
    Sorteio s(160);
    for (int i = 0; i < 14; ++i) {
        float x = i * 480.0f / 14 + s.inteiro(-6, 6);
        float y = h - 20.0f - s.inteiro(0, 30);
        nuvem(ceu, x, y, 12.0f + s.inteiro(0, 8), Paleta::CREME, Paleta::LILAS);
    }
    for (int y = 0; y < h; ++y) {
        const float rala = std::clamp(static_cast<float>(y - (h - NUVEM_RALA)) / NUVEM_RALA, 0.0f, 1.0f);
        for (int x = 0; x < L; ++x)
            if (!pontilhado(x, y, rala)) t.pintar(x, y, ceu.pixel(x, y));
    }
    return t;
}

Tela estacao_velha(int h) {
    Tela t(L, h);
    Cor parede = hx("#e8c89a"), tijolo = hx("#b06a4a"), telhado = hx("#6a3a30");
    // Station building with a clock gable.
    t.retangulo(60, h - 70, 200, 70, parede);
    t.retangulo(60, h - 16, 200, 16, tijolo);
    for (int x = 72; x < 250; x += 22) {
        t.retangulo(x, h - 56, 12, 30, hx("#4a5a8a"));
        t.disco(x + 6, h - 56, 6, hx("#4a5a8a"));
        t.retangulo(x - 1, h - 26, 14, 2, tijolo);
    }
    t.poligono({{50.0f, h - 70.0f}, {80.0f, h - 90.0f}, {240.0f, h - 90.0f}, {270.0f, h - 70.0f}}, telhado);
    t.poligono({{130.0f, h - 90.0f}, {160.0f, h - 112.0f}, {190.0f, h - 90.0f}}, parede);
    t.disco(160, h - 98, 7, Paleta::CREME);
    t.disco(160, h - 98, 7, Paleta::CONTORNO.com_alfa(60));
    t.disco(160, h - 98, 6, Paleta::CREME);
    t.linha(160, h - 98, 160, h - 103, Paleta::CONTORNO);
    t.linha(160, h - 98, 163, h - 98, Paleta::CONTORNO);
    // Platform canopy on iron posts.
    t.retangulo(270, h - 50, 200, 5, hx("#8a3a30"));
    for (int x = 280; x < 470; x += 30) t.retangulo(x, h - 45, 2, 45, Paleta::FERRO_ESCURO);
    // An old locomotive resting under the canopy.
    int lx = 320;
    t.retangulo(lx, h - 30, 70, 22, hx("#2a2a3a"));
    t.retangulo(lx + 50, h - 44, 24, 36, hx("#3a3a4a"));
    t.retangulo(lx + 8, h - 42, 8, 12, hx("#2a2a3a"));
    t.retangulo(lx, h - 32, 70, 2, Paleta::VERMELHO);
    for (int k = 0; k < 4; ++k) t.disco(lx + 10 + k * 17, h - 6, 6, Paleta::FERRO_ESCURO);
    vapor(t, lx + 12, h - 44, 20, 170);
    return t;
}

Tela acampamento(int h) {
    Tela t(L, h);
    arbustos(t, h - 8.0f, 6, 180, hx("#3a5a40"), hx("#5a7a4a"), hx("#8aaa6a"));
    const Cor lonas[] = {hx("#c8a050"), hx("#6a8a5a"), hx("#b0604a")};
    for (int i = 0; i < 4; ++i) {
        int cx = 40 + i * 120;
        Cor c = lonas[i % 3];
        t.poligono({{cx - 26.0f, h - 2.0f}, {cx + 0.0f, h - 36.0f}, {cx + 26.0f, h - 2.0f}}, c);
        t.poligono({{cx - 6.0f, h - 2.0f}, {cx + 0.0f, h - 20.0f}, {cx + 6.0f, h - 2.0f}}, hx("#2a1d2e"));
        t.traco(cx, h - 36.0f, cx, h - 42.0f, 1, Paleta::MADEIRA_ESCURA);
        t.linha(cx, h - 36, cx + 1, h - 36, Cor::entre(c, Paleta::CREME, 0.4f));
        // Campfire between the tents.
        int fx = cx + 60;
        t.traco(fx - 6, h - 2.0f, fx + 6, h - 6.0f, 2, Paleta::MADEIRA);
        t.traco(fx + 6, h - 2.0f, fx - 6, h - 6.0f, 2, Paleta::MADEIRA);
        t.disco(fx, h - 8, 4, Paleta::MAGMA);
        t.disco(fx, h - 10, 2, Paleta::MAGMA_CLARO);
        vapor(t, fx, h - 14, 16, 181 + i);
    }
    return t;
}

Tela morro_do_ferro(int h) {
    Tela t(L, h);
    serra(t, h * 0.45f, h * 0.3f, 190, 96, hx("#a0584a"), hx("#6e3a36"), hx("#c47a5a"));
    for (int x = 0; x < L; ++x)
        for (int y = 0; y < h; ++y)
            if (t.opaco(x, y) && Sorteio::hash_real(x / 2, y / 2, 191) < 0.1f) t.por(x, y, hx("#5a2e2e"));
    // Mine mouths with timber frames, and a headframe.
    for (int cx : {120, 360}) {
        t.retangulo(cx - 10, h - 26, 20, 26, hx("#1a1024"));
        t.disco(cx, h - 26, 10, hx("#1a1024"));
        t.retangulo(cx - 12, h - 30, 3, 30, Paleta::MADEIRA);
        t.retangulo(cx + 9, h - 30, 3, 30, Paleta::MADEIRA);
        t.retangulo(cx - 14, h - 33, 28, 3, Paleta::MADEIRA);
    }
    int hx0 = 240, topo = h - 100;
    t.traco(hx0 - 20, h, hx0, topo, 2, Paleta::FERRO_ESCURO);
    t.traco(hx0 + 20, h, hx0, topo, 2, Paleta::FERRO_ESCURO);
    for (int y = topo + 12; y < h; y += 14) {
        float meia = (y - topo) * 20.0f / 100;
        t.traco(hx0 - meia, y, hx0 + meia, y, 1, Paleta::FERRO_ESCURO);
    }
    t.disco(hx0, topo, 6, Paleta::FERRO);
    t.disco(hx0, topo, 3, Paleta::FERRO_ESCURO);
    return t;
}

Tela mina_galeria(int h) {
    Tela t(L, h);
    // Rock wall of the gallery with timber sets every 80 px and lanterns.
    for (int x = 0; x < L; ++x) {
        float topo = 20 + Sorteio::ruido(static_cast<float>(x), 40, L, 200) * 20;
        for (int y = static_cast<int>(topo); y < h; ++y) {
            float f = Sorteio::hash_real(x / 3, y / 3, 201);
            t.por(x, y, f < 0.2f ? hx("#3a2a2e") : (f > 0.9f ? hx("#6a4a44") : hx("#4e3636")));
        }
    }
    for (int x = 0; x < L; x += 80) {
        t.retangulo(x + 6, 10, 6, h - 10, Paleta::MADEIRA);
        t.retangulo(x + 6, 10, 2, h - 10, Paleta::MADEIRA_CLARA);
        t.retangulo(x + 68, 10, 6, h - 10, Paleta::MADEIRA);
        t.retangulo(x + 68, 10, 2, h - 10, Paleta::MADEIRA_CLARA);
        t.retangulo(x, 6, 80, 6, Paleta::MADEIRA_ESCURA);
        t.retangulo(x, 6, 80, 1, Paleta::MADEIRA);
        t.disco(x + 40, 20, 10, Paleta::LUZ.com_alfa(50));
        t.retangulo(x + 38, 14, 4, 6, Paleta::OURO);
    }
    // Rails at the bottom.
    t.retangulo(0, h - 6, L, 2, Paleta::FERRO_CLARO);
    for (int x = 0; x < L; x += 12) t.retangulo(x, h - 4, 6, 4, Paleta::MADEIRA_ESCURA);
    return t;
}

Tela camara_magma(int h) {
    Tela t(L, h);
    t.degrade(0, 0, L, h, hx("#1a0e1a"), hx("#4a1a1a"));
    // Rock walls hanging from the top and rising from the bottom.
    for (int x = 0; x < L; ++x) {
        float cima = 30 + Sorteio::ruido(static_cast<float>(x), 40, L, 210) * 60;
        float baixo = h - 40 - Sorteio::ruido(static_cast<float>(x), 60, L, 211) * 50;
        t.retangulo(x, 0, 1, static_cast<int>(cima), hx("#2a1620"));
        t.por(x, static_cast<int>(cima), hx("#8a3a2a"));
        t.retangulo(x, static_cast<int>(baixo), 1, h - static_cast<int>(baixo), hx("#2e1a1e"));
        t.por(x, static_cast<int>(baixo), Paleta::MAGMA);
    }
    // Lava falls and the glowing pool.
    for (int cx : {100, 340}) {
        for (int x = -6; x <= 6; ++x)
            for (int y = 60; y < h - 20; ++y)
                t.por(cx + x, y, (std::abs(x) < 3 || Sorteio::hash_real(cx + x, y / 4, 212) < 0.5f) ? Paleta::MAGMA_CLARO : Paleta::MAGMA);
        t.disco(cx, h - 24.0f, 30, Paleta::MAGMA.com_alfa(50));
    }
    t.degrade(0, h - 16, L, 16, Paleta::MAGMA, hx("#c83a1a"));
    for (int x = 0; x < L; x += 9) t.disco(x + 0.0f, h - 16.0f, 2, Paleta::MAGMA_CLARO);
    return t;
}

Tela planalto_crateras(int h) {
    Tela t(L, h);
    serra(t, h - 30.0f, 40, 220, 160, hx("#6a5a8a"), hx("#4a3a6a"), hx("#9a8ac0"));
    for (int i = 0; i < 7; ++i) {
        float cx = 30 + i * 68.0f, cy = h - 14.0f - (i % 3) * 8;
        repetir([&](int dx) {
            t.elipse(cx + dx, cy, 18, 5, hx("#8a7ab0"));
            t.elipse(cx + dx, cy + 1, 14, 3, hx("#2c1d4a"));
        });
    }
    for (int x = 0; x < L; ++x)
        for (int y = h - 40; y < h; ++y)
            if (t.opaco(x, y) && Sorteio::hash_real(x, y, 221) < 0.015f) t.por(x, y, Paleta::OURO);
    return t;
}

}  // namespace

namespace {
// The air of each kind of level: the bottom colour of its sky.
constexpr Cor AR_DIA = Cor::hex("#d4f0f2");
// Night and the power station's hall are seen through a darker and a paler
// air than their skies: a mid-tone backdrop would drown both the player's
// dark outline and her bright clothes.
constexpr Cor AR_NOITE = Cor::hex("#33254f");
constexpr Cor AR_ESTRELAS = Cor::hex("#2a1d45");
constexpr Cor AR_CASSINO = Cor::hex("#3b2a33");  // the hall's dark, greyed
constexpr Cor AR_USINA = Cor::hex("#a3a1b0");
constexpr Cor AR_MINA = Cor::hex("#3a2418");
// The mountain stands behind day, night and star levels alike: a lilac haze.
constexpr Cor AR_SERRA = Cor::hex("#b5a7c2");

// How much air lies between the view and a layer, by its distance: the
// farthest layers are the palest, the nearest keep most of their colour but
// still sit clearly behind the playfield.
constexpr float LONGE = 0.45f, MEIO = 0.38f, PERTO = 0.30f;
// At night the lit windows and lamps must sink too.
constexpr float NOITE = 0.5f;
constexpr float DESSATURAR_LONGE = 0.55f, DESSATURAR = 0.5f;
// The rooms (casino hall, magma chamber) fill the whole view in strong
// colours: they lose more of them.
constexpr float DESSATURAR_SALA = 0.7f;
// The foot of a layer carries its lowest FAIXA_DO_PE rows down, mirrored
// again and again, every other pass slid DESLIZE_DO_PE px sideways so that
// nothing of the band runs down as one column. Down to the bottom of the
// view it sinks into SOMBRA_DO_PE of shade, and a growing share of its
// pixels (all of them on its last row) sink DEGRAU_DO_PE deeper: it thins
// into the dark.
constexpr int FAIXA_DO_PE = 6;
constexpr int DESLIZE_DO_PE = 23;
constexpr float SOMBRA_DO_PE = 0.8f;
constexpr float DEGRAU_DO_PE = 0.15f;
// The shade a foot sinks into: its air, darkened this much toward the outline colour.
constexpr float SOMBRA_DO_AR = 0.75f;

float luminancia(Cor c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Takes `dessaturar` of each opaque pixel's colour away towards its own grey,
// then mixes `distancia` of the air in, keeping the alpha.
void atmosfera(Tela& t, Cor ar, float distancia, float dessaturar) {
    for (int y = 0; y < t.altura(); ++y)
        for (int x = 0; x < t.largura(); ++x) {
            Cor c = t.pixel(x, y);
            if (c.a == 0) continue;
            auto cinza = static_cast<uint8_t>(std::clamp(luminancia(c), 0.0f, 255.0f));
            Cor d = Cor::entre(c, Cor{cinza, cinza, cinza, c.a}, dessaturar);
            Cor m = Cor::entre(d, ar.com_alfa(c.a), distancia);
            t.por(x, y, m);
        }
}
}  // namespace

const std::vector<DesenhoFundo::Camada>& DesenhoFundo::camadas() {
    static const std::vector<Camada> C = {
        {"ceu_estrelado", 200, 200, AR_ESTRELAS, 0.0f, 0.0f},  // the sky itself
        {"serra_anelar", 130, 190, AR_SERRA, LONGE, DESSATURAR_LONGE},
        {"serra_anelar_lisa", 110, 190, AR_SERRA, LONGE, DESSATURAR_LONGE},
        {"telhados_cidade", 110, 236, AR_DIA, MEIO, DESSATURAR},
        {"vegetacao", 64, 258, AR_DIA, PERTO, DESSATURAR},
        {"multidao", 56, 244, AR_DIA, PERTO, DESSATURAR},
        {"palace_noite", 140, 236, AR_NOITE, NOITE, DESSATURAR},
        {"parque_fonte", 80, 262, AR_NOITE, NOITE, DESSATURAR},
        {"salao_cassino", 270, 270, AR_CASSINO, MEIO, DESSATURAR_SALA},
        {"represa", 110, 240, AR_DIA, MEIO, DESSATURAR},
        {"zoo_aves", 80, 262, AR_DIA, PERTO, DESSATURAR},
        {"veu_das_noivas", 150, 240, AR_DIA, MEIO, DESSATURAR},
        {"mata_atlantica", 80, 268, AR_DIA, PERTO, DESSATURAR},
        {"usina_ruinas", 130, 240, AR_USINA, MEIO, DESSATURAR},
        {"recanto_japones", 130, 240, AR_DIA, MEIO, DESSATURAR},
        {"fonte_dos_amores", 72, 264, AR_DIA, PERTO, DESSATURAR},
        {"sao_domingos_topo", 110, 250, AR_DIA, MEIO, DESSATURAR},
        {"nuvens", 70, 270, AR_DIA, PERTO, DESSATURAR},
        {"estacao_velha", 116, 240, AR_DIA, MEIO, DESSATURAR},
        {"acampamento", 56, 262, AR_DIA, PERTO, DESSATURAR},
        {"morro_do_ferro", 120, 240, AR_MINA, MEIO, DESSATURAR},
        {"mina_galeria", 110, 266, AR_MINA, PERTO, DESSATURAR},
        {"camara_magma", 270, 270, AR_MINA, MEIO, DESSATURAR_SALA},
        {"planalto_crateras", 90, 236, AR_ESTRELAS, MEIO, DESSATURAR},
    };
    return C;
}

const DesenhoFundo::Camada* DesenhoFundo::achar(const std::string& nome) {
    for (const auto& c : camadas())
        if (c.nome == nome) return &c;
    return nullptr;
}

Tela DesenhoFundo::pe(const std::string& nome) {
    const Camada* c = achar(nome);
    if (!c || altura_pe(*c) <= 0) return Tela();
    const Tela figura = camada(nome);
    const int h = altura_pe(*c);
    const int faixa = std::min(FAIXA_DO_PE, figura.altura());
    Tela t(L, h);
    const Cor sombra = Cor::entre(c->ar, Paleta::CONTORNO, SOMBRA_DO_AR);
    for (int y = 0; y < h; ++y) {
        // Row y of the foot mirrors the band: the last row first, so the
        // foot meets the picture without a seam, then back down again.
        const int k = y % (2 * faixa);
        const int origem = figura.altura() - 1 - (k < faixa ? k : 2 * faixa - 1 - k);
        const int deslize = (y / faixa) % 2 * DESLIZE_DO_PE;
        const float fundo = static_cast<float>(y + 1) / static_cast<float>(h);
        for (int x = 0; x < L; ++x) {
            // A gap in the band shows the shade.
            t.por(x, y, sombra);
            t.pintar(x, y, figura.pixel((x + deslize) % L, origem));
            const float escuro = fundo * SOMBRA_DO_PE + (pontilhado(x, y, fundo) ? DEGRAU_DO_PE : 0.0f);
            t.por(x, y, Cor::entre(t.pixel(x, y), sombra, escuro));
        }
    }
    return t;
}

Tela DesenhoFundo::camada(const std::string& nome) {
    const Camada* c = achar(nome);
    if (!c) return Tela(L, 1);
    Tela t = _desenhar(nome, c->altura);
    if (c->distancia > 0.0f || c->dessaturar > 0.0f) atmosfera(t, c->ar, c->distancia, c->dessaturar);
    return t;
}

Tela DesenhoFundo::_desenhar(const std::string& nome, int h) {
    if (nome == "ceu_estrelado") return ceu_estrelado(h);
    if (nome == "serra_anelar") return serra_anelar(h, false);
    if (nome == "serra_anelar_lisa") return serra_anelar(h, true);
    if (nome == "telhados_cidade") return telhados_cidade(h);
    if (nome == "vegetacao") return vegetacao(h);
    if (nome == "multidao") return multidao(h);
    if (nome == "palace_noite") return palace_noite(h);
    if (nome == "parque_fonte") return parque_fonte(h);
    if (nome == "salao_cassino") return salao_cassino(h);
    if (nome == "represa") return represa(h);
    if (nome == "zoo_aves") return zoo_aves(h);
    if (nome == "veu_das_noivas") return veu_das_noivas(h);
    if (nome == "mata_atlantica") return mata_atlantica(h);
    if (nome == "usina_ruinas") return usina_ruinas(h);
    if (nome == "recanto_japones") return recanto_japones(h);
    if (nome == "fonte_dos_amores") return fonte_dos_amores(h);
    if (nome == "sao_domingos_topo") return sao_domingos_topo(h);
    if (nome == "nuvens") return nuvens(h);
    if (nome == "estacao_velha") return estacao_velha(h);
    if (nome == "acampamento") return acampamento(h);
    if (nome == "morro_do_ferro") return morro_do_ferro(h);
    if (nome == "mina_galeria") return mina_galeria(h);
    if (nome == "camara_magma") return camara_magma(h);
    if (nome == "planalto_crateras") return planalto_crateras(h);
    return Tela(L, std::max(h, 1));
}
