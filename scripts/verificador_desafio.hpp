#pragma once
// VerificadorDesafio: checks the grid of a star challenge against the rules
// that all thirteen share (empty sky, the ground band, start and exit, the
// one high block, the pits of 5n + 4 columns with their platforms at the
// first column + 4 + 5k, pieces over ground, the ground crystal, the places a
// drop may stand) and against the challenge's own sheet.
//
// Pure string work, like VerificadorGrade, whose failures and grid reading it
// shares. Each failure names the challenge ("Selo 4"), the rule and the cell.
#include <string>
#include <utility>
#include <vector>

#include "scripts/verificador_grade.hpp"

class VerificadorDesafio {
public:
    static constexpr int LINHAS = 16;
    static constexpr int ANDAR = 13;             // the walking row
    static constexpr int LINHA_ZONA = 12;        // push zones
    static constexpr int LINHA_CRISTAL_BLOCO = 10;
    static constexpr int PRIMEIRA_LINHA = 10;    // rows above it hold nothing
    static constexpr int INICIO = 3;             // the start's column
    static constexpr int RECUO_SAIDA = 6;        // the exit: this many columns before the width
    static constexpr int LARGURA_BLOCO = 4;
    static constexpr int ALTURA_BLOCO = 3;
    static constexpr int RECUO_PLATAFORMA = 4;   // first platform: the pit's first column + 4
    static constexpr int PASSO_PLATAFORMA = 5;
    static constexpr int MAX_FOSSOS = 2;
    static constexpr int MIN_GOTAS = 7;
    static constexpr int MAX_GOTAS = 10;
    // How far after a piece a drop may stand.
    static constexpr int GOTA_APOS_INICIO = 1;
    static constexpr int GOTA_APOS_FONTE = 2;    // also after the ground crystal
    static constexpr int GOTA_APOS_CRIATURA = 3;
    static constexpr int GOTA_APOS_ZONA = 4;
    static constexpr int GOTA_APOS_GOTA = 6;

    static constexpr const char* CRIATURAS = "QWHT";
    static constexpr const char* ZONAS = "Ap";
    static constexpr const char* PLATAFORMAS = "BlRr";
    // Every glyph a challenge may hold.
    static constexpr const char* GLIFOS = ".#XNSoCfBlRrApQWHT";

    struct Fosso {
        int a;                    // first column
        int b;                    // last column
        std::string plataformas;  // in order: "BB", "lll", "RrR"
    };
    struct Peca {
        char glifo;
        int x;
        int y;
    };
    // One challenge's sheet: its row of the challenges' table and its stretches.
    struct Ficha {
        std::string id;      // "E04"
        std::string fase;    // "Selo 4", as failures name it
        int colunas = 0;
        int bloco = -1;      // the high block's first column, -1: none
        std::vector<Fosso> fossos;
        std::vector<Peca> pecas;                      // creatures, fountains and push zones
        std::vector<std::pair<int, int>> cristais;    // in scan order
        std::vector<int> gotas;                       // drop columns, left to right
        int recuo_cristal_chao = 10;                  // the ground crystal: this many columns before the exit
    };

    // What the thirteen hold together.
    struct Totais {
        int fossos = 0, boias = 0, lotus = 0, luzes = 0, luzes_defasadas = 0, blocos = 0;
        int queijeiros = 0, sacoles = 0, capangas = 0, vagonetes = 0;
        int fontes = 0, correntes = 0, ventos = 0, cristais = 0, gotas = 0;
        bool operator==(const Totais&) const = default;
    };

    static std::vector<VerificadorGrade::Falha> verificar(const Ficha& ficha, const std::string& mapa);
    // Counted from the grids themselves.
    static Totais somar(const std::vector<const std::string*>& mapas);
    // The pits of a grid's ground band as (first, last) columns.
    static std::vector<std::pair<int, int>> fossos_da_grade(const std::vector<std::string>& linhas);
};
