#pragma once
// VerificadorGrade: checks a level grid against what its level's design says
// of it: size, key cells, glyph counts, the rules of its template (long level,
// tall level, boss arena, the long-level template of worlds 3-8) and every
// pair of pieces that must find each other by proximity (lever and gates,
// valves and their fountain, ...).
//
// Pure string work: it reads the grid as the level builder does (the text
// trimmed, then split at line feeds) and builds nothing. Each failure names the
// level, the rule and the cell. The template's statistical figures (how often
// terrain features come, the free ground between them, the usual billboard
// distance) are warnings: they are reported apart and fail nothing.
#include <map>
#include <string>
#include <utility>
#include <vector>

class VerificadorGrade {
public:
    // Reaches of the pieces that find a partner by proximity (px, inclusive).
    static constexpr double ALCANCE_ALAVANCA = 192.0;
    static constexpr double ALCANCE_VALVULA = 320.0;
    static constexpr double ALCANCE_PLACA = 320.0;
    static constexpr double ALCANCE_PONTE = 400.0;
    static constexpr double BOB_ALTURA = 24.0;   // the bobbing lever's swing above its cell
    static constexpr double ELEVACAO_PAREDE_FERRO = 24.0;
    static constexpr int TILE = 16;
    static constexpr int MAX_CRISTAIS = 5;

    // The reach a hop across a wide pit may ask for (px): a walking jump
    // carries about 72 px, the template keeps every hop at 56 px or less.
    static constexpr double SALTO_MAX = 56.0;

    // NIVEL_LONGO: the long levels of worlds 1 and 2; MOLDE_LONGO: the
    // long-level template of the first levels of worlds 3 to 8 and the star level.
    enum class Modelo { NIVEL_LONGO, NIVEL_ALTO, ARENA, MOLDE_LONGO };
    // Extra rules of one level's design.
    enum class Extra {
        PAREDE_DE_FERRO,   // every iron wall: an iron fountain before it, flat ground between
        FONTE_GASOSA,      // every gas fountain: an open 8-column pit 8 columns after it
        PONTES_DE_LUZ,     // wide pits bridged by alternating light platforms
        UMA_ALAVANCA,      // every gate in reach of one lever only, over the whole swing
    };

    struct Celula {
        char glifo;
        int x;
        int y;
    };
    // A block of X standing on the walking row: `altura` rows from it up.
    // Sunk: the top ground row under it is X too; inteiro: both ground rows.
    // A block with a `base` row floats: its bottom row is `base`.
    struct Bloco {
        int coluna;
        int largura;
        int altura;
        bool afundado = false;
        bool inteiro = false;
        int base = -1;
    };
    struct Trecho {   // columns a..b of the walking row hold n drops
        int a;
        int b;
        int gotas;
    };

    // A ground shape of a single level, beyond the template's high block, low
    // block and stair: its first column and the rows of X above the walking
    // row's floor, column by column ({3, 3, 3, 3, 3, 3}: a 6-column high block).
    struct Forma {
        int coluna;
        std::vector<int> alturas;
    };

    // What the long-level template leaves to each level.
    struct Longo {
        bool campanha = true;                 // billboards, the first at (13, 13); a high block at 33-39 first
        int coluna_fonte = 72;                // the one plain fountain's column (-1: none)
        int checkpoints = 1;                  // 1 or 0
        std::vector<std::pair<int, int>> espacamentos = {{0, 6}};   // (from column, drop spacing)
        int ultima_gota_min = 14, ultima_gota_max = 15;             // columns before the exit
        int fim_relevo_min = 22, fim_relevo_max = 36;               // last feature's end, columns before the exit
        int margem_plataformas = 4;           // first platform at a + 4, last at c - 4 in a wide pit
        std::vector<Forma> formas;            // ground shapes of this level only
        std::vector<int> pausas_livres;       // last drops of the pauses the 8 / 7 columns rule leaves out
        std::vector<int> pausas_vazias;       // last drops of pauses where nothing stands (the star level)
        std::vector<int> na_linha_de_gotas;   // columns of pieces standing inside a run of the drop line
        std::vector<std::pair<int, int>> fossos_com_gotas;   // wide pits the drop line runs over
        std::vector<std::pair<int, int>> cristais_proprios;  // crystals in spots of this level only
        // What single levels add to the template (5-1, 6-1, 8-1):
        std::vector<std::pair<int, int>> pares;   // stretches whose drops come in side-by-side pairs
        std::vector<std::pair<int, double>> saltos_maiores;   // (pit's first column, the longest hop it asks)
        std::vector<std::pair<int, int>> antes_do_inicio;     // pieces in the columns before the start
        bool alavanca_sem_pipoca = false;     // a lever that no companion pulls (the gate is passed over)
    };

    // Everything a grid must show. Fields left at their defaults check nothing.
    struct Ficha {
        std::string fase;                     // level id, "1-1"
        Modelo modelo = Modelo::NIVEL_LONGO;
        int linhas = 0;
        int colunas = 0;
        std::map<char, int> glifos;           // exact cells per glyph; an unlisted glyph must not occur
        std::vector<Celula> celulas;          // key cells: this glyph in this cell
        std::vector<std::pair<int, int>> cristais;   // crystal cells by crystal index (scan order)
        std::vector<Bloco> blocos;
        std::vector<int> degraus;             // first columns of the step blocks
        // Long and tall levels.
        int linha_chao = 13;                  // the walking row
        int primeira_linha = 2;               // no content above this row
        std::vector<int> linhas_vazias;       // further rows that hold nothing
        std::string no_chao;                  // glyphs that stand only on the walking row, over ground
        int gotas_de = -1;                    // rows where drops may stand (default: walking row only)
        int gotas_ate = -1;
        bool pedestal_checkpoint = true;      // the checkpoint stands on a 4-column plinth
        std::vector<std::pair<int, int>> fossos;   // pits that must be there, exactly (first, last)
        int numero_fossos = -1;
        std::map<int, int> larguras_fossos;   // pit width -> number of pits
        int linha_ponte = -1;                 // the row on which X may pass over a pit
        int x_sobre_chao = 0;                 // columns with X in the top ground row over ground
        int plataforma_sobre_chao = 0;        // columns with - in the top ground row
        int x_nas_duas = 0;                   // columns with X in both ground rows
        int corrida_min = 0, corrida_max = 0, corrida_mediana = 0;   // ground runs between pits
        int fossos_pequenos_com_gota = -1;    // 4-column pits with a drop floating over them
        std::vector<Trecho> trechos;          // drops per stretch of columns
        std::vector<Extra> extras;
        Longo longo;                          // the MOLDE_LONGO rules' settings
    };

    struct Falha {
        std::string fase;
        std::string regra;
        int x = -1;   // -1: no one cell
        int y = -1;
        std::string detalhe;
        std::string texto() const;
    };

    // All failures of the grid text `mapa` against `ficha`; empty when it passes.
    static std::vector<Falha> verificar(const Ficha& ficha, const std::string& mapa);
    // The same, and the warnings of the soft figures into `avisos`.
    static std::vector<Falha> verificar(const Ficha& ficha, const std::string& mapa, std::vector<Falha>& avisos);
    // The failures one per line, for a test's message.
    static std::string relatorio(const std::vector<Falha>& falhas);

    // The rows as the level builder reads them: the text trimmed of characters
    // up to code 32 at both ends, then split at each line feed.
    static std::vector<std::string> linhas_da_grade(const std::string& mapa);
    // What breaks the rule "texto" (the grid's text starts and ends with
    // exactly one line feed): one detail per broken end, none when it holds.
    static std::vector<std::string> falhas_do_texto(const std::string& mapa);
};
