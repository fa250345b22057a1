/*
 * Builds reference descriptions of the level maps and of the star challenges as plain data: grid
 * size, tile counts per glyph, exact cells, blocks, pits and runs of drops. A builder function
 * fills one record, starting from a template that already places the N and S cells or from a blank
 * record. The finished tables are made once, on the first call of the accessor that owns them, and
 * stay constant afterwards. No figure here is read from a map, so the numbers inside one record
 * depend on each other and have to be changed together.
 */
#include "scripts/mapas/fichas_grade.hpp"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

using Ficha = VerificadorGrade::Ficha;
using Bloco = VerificadorGrade::Bloco;
using Modelo = VerificadorGrade::Modelo;
using Extra = VerificadorGrade::Extra;

// Glyphs that stand on the walking row over ground in every level of these
// worlds: the player start, the walking enemies, billboards, talking
// characters and valves.
const std::string NO_CHAO = "NQWHTuadjsbZ";

// Adds one cell per listed column, all on row linha. The count in glifos is written separately and
// has to follow: the 14 columns given for 'u' in 1-1 go with {'u', 14} there.
void pecas(Ficha& f, char glifo, std::initializer_list<int> colunas, int linha) {
    for (int x : colunas) f.celulas.push_back({glifo, x, linha});
}

// Both corners are included, so columns 958 to 960 and rows 11 to 13 add 3 x 3 = 9 cells. A range
// that ends before it starts adds nothing.
void retangulo(Ficha& f, char glifo, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f.celulas.push_back({glifo, x, y});
}

// Adds blocks of one size, each named by its left column. The other members of Bloco keep their
// defaults, which gives a plain block standing on the ground; sunk and floating blocks are pushed
// by hand with the extra values. In 1-2 the K at (1149, 11) rests on block {1148, 4, 2}, which
// fills rows 12 and 13.
void blocos(Ficha& f, int largura, int altura, std::initializer_list<int> colunas) {
    for (int c : colunas) f.blocos.push_back({c, largura, altura});
}

// Starts a level of 16 rows with the walking row at 13 and the ground in rows 14 and 15. S goes
// eight columns before the width, so 2098 columns put it at (2090, 12). Callers have to append to
// celulas from here on; assigning the whole list would drop N and S.
Ficha longo(const std::string& fase, int colunas) {
    Ficha f;
    f.fase = fase;
    f.modelo = Modelo::NIVEL_LONGO;
    f.linhas = 16;
    f.colunas = colunas;
    f.no_chao = NO_CHAO;
    f.celulas.push_back({'N', 5, 13});
    f.celulas.push_back({'S', colunas - 8, 12});
    return f;
}

Ficha mapa_1_1() {
    Ficha f = longo("1-1", 2098);
    // The counts cover the whole grid, empty tiles included: here they add up to 33568 = 16 x
    // 2098, and in the other tables to their own rows times columns. Adding a piece therefore
    // means raising its count and lowering that of the glyph it replaces, usually '.'.
    f.glifos = {{'#', 3953}, {'X', 1152}, {'=', 47}, {'-', 109}, {'.', 27838}, {'N', 1}, {'S', 1},
                {'K', 1},    {'M', 1},    {'o', 386}, {'C', 5},   {'u', 14},    {'P', 4}, {'Q', 7},
                {'T', 6},    {'V', 4},    {'v', 2},   {'G', 36},  {'a', 1}};
    f.celulas.push_back({'K', 907, 11});
    f.celulas.push_back({'M', 918, 13});
    f.celulas.push_back({'a', 12, 13});
    pecas(f, 'u', {8, 148, 296, 449, 599, 749, 896, 1039, 1179, 1496, 1639, 1783, 1929, 2079}, 13);
    pecas(f, 'Q', {13, 79, 126, 174, 220, 270, 1501}, 13);
    pecas(f, 'T', {48, 100, 151, 197, 245, 301}, 13);
    f.celulas.insert(f.celulas.end(), {{'P', 341, 11}, {'P', 630, 11}, {'P', 655, 10}, {'P', 681, 11}});
    // levers and the gates they open: three gate walls on the ground, three trapdoors in the bridge
    f.celulas.insert(f.celulas.end(), {{'V', 960, 4}, {'v', 1060, 5}, {'V', 1164, 5},
                                       {'V', 1589, 2}, {'v', 1639, 2}, {'V', 1689, 2}});
    // Three gates of 3 x 3 tiles and three trapdoors of 3 x 1 give 27 + 9 = 36, the 'G' count
    // above.
    for (int a : {958, 1058, 1158}) retangulo(f, 'G', a, a + 2, 11, 13);
    // The trapdoors fill exactly the gaps between the bridge spans further down: columns 1588 to
    // 1590 lie between the span that ends at 1587 and the one that starts at 1591. Moving one
    // means moving the other.
    for (int a : {1588, 1638, 1688}) retangulo(f, 'G', a, a + 2, 6, 6);
    // the sealed box around the lever at (1164, 5)
    retangulo(f, 'X', 1162, 1166, 3, 4);
    // Together with the pieces on row 5 this closes a box of 5 columns by 4 rows that leaves one
    // tile open, the lever's own: 20 - 1 = 19 X tiles.
    retangulo(f, 'X', 1162, 1166, 6, 6);
    retangulo(f, 'X', 1162, 1163, 5, 5);
    retangulo(f, 'X', 1165, 1166, 5, 5);
    // step tiles and one-way platforms
    retangulo(f, '=', 86, 92, 13, 13);
    retangulo(f, '=', 107, 112, 13, 13);
    retangulo(f, '=', 113, 118, 12, 12);
    retangulo(f, '=', 181, 182, 13, 13);
    retangulo(f, '=', 188, 189, 13, 13);
    retangulo(f, '=', 227, 229, 13, 13);
    retangulo(f, '=', 230, 232, 12, 13);
    retangulo(f, '=', 233, 237, 11, 13);
    retangulo(f, '-', 133, 143, 10, 10);
    retangulo(f, '-', 158, 166, 11, 11);
    retangulo(f, '-', 204, 212, 9, 9);
    // These platforms reach down to row 14, the upper ground row, and take the place of ground
    // there. Their widths of 6, 8 and 6 columns make up the 20 in plataforma_sobre_chao.
    for (int a : {558, 708, 1338}) retangulo(f, '-', a, a == 708 ? a + 7 : a + 5, 11, 14);
    // the unbroken row of drops on the bridge
    retangulo(f, 'o', 1708, 1737, 5, 5);
    // Written as column and row, ordered by row and then by column, as in the other level tables.
    // The length of the list goes with the 'C' count.
    f.cristais = {{1703, 5}, {208, 8}, {440, 10}, {1240, 11}, {531, 13}};
    blocos(f, 4, 3, {27, 205, 279, 382, 512, 610, 782, 934, 1089, 1266, 1441, 1609, 1828, 2025});
    blocos(f, 8, 2, {338});
    blocos(f, 6, 3, {438, 498, 768});
    blocos(f, 2, 2, {528});
    blocos(f, 2, 1, {534});
    blocos(f, 5, 3, {653});
    f.blocos.push_back({906, 4, 2});   // the checkpoint plinth
    // By the tile counts, the fifth value marks a block that also fills both ground rows below it:
    // 6 tiles above the ground and 2 x 6 in it. Its width is the 6 in x_nas_duas.
    f.blocos.push_back({368, 6, 1, false, true});
    // The height counts only the rows above the ground; a sunk block has one more row that
    // replaces row 14. So {1238, 5, 2} comes to 5 x 3 = 15 X tiles, and the crystal at (1240, 11)
    // rests on its top row, 12. The widths of all thirteen add up to the 105 in x_sobre_chao.
    for (auto [c, l, a] : {std::tuple{398, 8, 3}, {468, 8, 2}, {588, 5, 1}, {628, 6, 2}, {678, 6, 2}, {738, 6, 1},
                           {798, 8, 2}, {838, 10, 1}, {1238, 5, 2}, {1298, 8, 1},
                           {1528, 9, 3}, {1537, 11, 6}, {1548, 15, 8}})   // sunk; the last three are the hill
        f.blocos.push_back({c, l, a, true});
    // the high bridge on row 6 between its trapdoors
    for (auto [a, b] : {std::pair{1563, 1587}, {1591, 1637}, {1641, 1687}, {1691, 1742}})
        f.blocos.push_back({a, b - a + 1, 1, false, false, 6});
    // Each entry is worth 20 X tiles in the counts: the blocks, the bridge and the lever box come
    // to 912, and 12 x 20 = 240 more reach the 1152 given for 'X'.
    f.degraus = {60, 316, 418, 543, 692, 818, 983, 1121, 1318, 1511, 1683, 1876};
    f.gotas_de = 5;
    f.gotas_ate = 13;
    f.fossos = {{183, 187}, {254, 257}, {353, 356}, {483, 486}, {572, 575}, {723, 726}, {868, 871},
                {1009, 1012}, {1205, 1208}, {1390, 1393}, {1584, 1587}, {1731, 1734}, {1975, 1978}};
    f.numero_fossos = 13;
    // Pairs of a pit width and how many pits have it. Twelve pits of 4 columns and one of 5 (183
    // to 187) make the 13 pits and open 53 columns in all.
    f.larguras_fossos = {{4, 12}, {5, 1}};
    // Has to match the last value of the bridge blocks and the row of the trapdoors. The spans are
    // given by first and last column, hence the b - a + 1 there: 1563 to 1587 is 25 tiles.
    f.linha_ponte = 6;
    // This and the next two values account for the ground that other tiles replace. The two ground
    // rows outside the pits hold 2 x (2098 - 53) = 4090 tiles; less 105 under sunk blocks, 20
    // under platforms and 2 x 6 under the block at 368, that leaves the 3953 given for '#'.
    f.x_sobre_chao = 105;
    f.plataforma_sobre_chao = 20;
    f.x_nas_duas = 6;
    f.extras = {Extra::UMA_ALAVANCA};
    return f;
}

Ficha mapa_1_2() {
    Ficha f = longo("1-2", 2305);
    f.glifos = {{'#', 4441}, {'X', 621}, {'.', 31455}, {'N', 1}, {'S', 1}, {'K', 1}, {'o', 317}, {'C', 5},
                {'u', 16},   {'W', 7},   {'Q', 4},     {'T', 4}, {'Z', 3}, {'F', 1}, {'f', 2},   {'d', 1}};
    f.celulas.push_back({'K', 1149, 11});
    f.celulas.push_back({'d', 12, 13});
    pecas(f, 'u', {19, 163, 307, 451, 598, 738, 878, 1022, 1163, 1303, 1448, 1598, 1739, 1884, 2028, 2168}, 13);
    pecas(f, 'W', {150, 796, 1366, 1820, 1828, 1836, 1952}, 13);
    pecas(f, 'Q', {603, 1141, 1723, 2051}, 13);
    pecas(f, 'T', {638, 1254, 1844, 2068}, 13);
    pecas(f, 'Z', {610, 620, 624}, 13);
    // The rows follow from the blocks below: a plinth 2 high puts F and the first f on row 11, and
    // the block 3 high at 2058 puts the second f on row 10, right under the crystal at (2059, 9).
    f.celulas.insert(f.celulas.end(), {{'F', 629, 11}, {'f', 1262, 11}, {'f', 2059, 10}});
    f.cristais = {{786, 7}, {2059, 9}, {62, 11}, {1942, 11}, {1357, 12}};
    blocos(f, 4, 3, {36, 205, 365, 545, 758, 896, 1058, 1210, 1390, 1494, 1677, 1860, 1999, 2131});
    blocos(f, 2, 2, {60});
    blocos(f, 5, 2, {300, 400});
    blocos(f, 3, 2, {628, 1261});   // fountain plinths
    blocos(f, 3, 3, {2058});
    blocos(f, 4, 4, {785});
    blocos(f, 4, 2, {1148, 1941});  // the checkpoint plinth; crystal 3's block
    for (auto [c, l, a] : {std::tuple{943, 6, 2}, {1003, 6, 3}, {1356, 3, 1}, {1523, 6, 3}, {1583, 8, 2}})
        f.blocos.push_back({c, l, a, true});
    f.degraus = {88, 250, 424, 668, 820, 917, 1097, 1279, 1417, 1552, 1762, 1909, 2036, 2207};
    f.primeira_linha = 7;
    // The crystal at (786, 7) is the highest piece listed. Row 8 just below it holds nothing, and
    // the next listed piece is the crystal on row 9.
    f.linhas_vazias = {8};
    f.fossos = {{117, 120},   {334, 337},   {496, 499},   {701, 704},   {847, 850},   {972, 975},
                {1185, 1188}, {1240, 1246}, {1318, 1321}, {1341, 1347}, {1469, 1472}, {1636, 1639},
                {1789, 1792}, {1974, 1977}, {2098, 2101}, {2250, 2253}};
    f.numero_fossos = 16;
    f.larguras_fossos = {{4, 14}, {7, 2}};
    // The widths of the five sunk blocks: 6 + 6 + 3 + 6 + 8 = 29. The ground count depends on it:
    // 2 x (2305 - 70) - 29 = 4441.
    f.x_sobre_chao = 29;
    return f;
}

// The one level of 40 rows, with its walking row at 37. It starts from a blank record, so it
// places N and S itself and may assign celulas whole. It has no pits, which leaves 2 x 2400 = 4800
// ground tiles. Its stretches of drops join without a hole from column 0 to 2399 and add up to the
// 307 given for 'o'.
Ficha mapa_1_3() {
    Ficha f;
    f.fase = "1-3";
    f.modelo = Modelo::NIVEL_ALTO;
    f.linhas = 40;
    f.colunas = 2400;
    f.linha_chao = 37;
    f.primeira_linha = 20;   // rows 0-18 empty, row 19 only the top crystal
    f.no_chao = "Nujs";
    // K at (657, 31) stands on the first floating ledge and has no plinth of its own.
    f.pedestal_checkpoint = false;
    f.numero_fossos = 0;
    f.glifos = {{'.', 90543}, {'#', 4800}, {'X', 314}, {'o', 307}, {'u', 17}, {'C', 5}, {'E', 5}, {'Q', 2},
                {'N', 1},     {'S', 1},    {'K', 1},   {'f', 1},   {'L', 1},  {'j', 1}, {'s', 1}};
    // Each E stands four columns before a floating ledge, on that ledge's bottom row: E at (665,
    // 31) goes with the ledge that starts at column 669. Moving a ledge means moving its E as
    // well.
    f.celulas = {{'N', 5, 37},   {'S', 2392, 36}, {'K', 657, 31}, {'f', 71, 34},  {'L', 101, 35},
                 {'j', 97, 37},  {'s', 105, 37},  {'E', 650, 34}, {'E', 665, 31}, {'E', 680, 28},
                 {'E', 695, 25}, {'E', 710, 22},  {'Q', 662, 31}, {'Q', 677, 28}};
    pecas(f, 'u', {13, 157, 299, 443, 583, 723, 865, 1005, 1145, 1285, 1425, 1565, 1705, 1849, 1989, 2133, 2277}, 37);
    f.cristais = {{720, 19}, {686, 25}, {672, 28}, {202, 34}, {1952, 34}};
    f.blocos = {{70, 3, 3}, {100, 4, 2}, {200, 4, 3}, {640, 13, 3}, {1920, 6, 3}, {1950, 6, 3}};
    // Each ledge starts 15 columns further right and 3 rows higher than the one before; the last
    // value is its bottom row. For k = 2 that is columns 654 to 667 and rows 32 to 34, so K and
    // the first Q stand on row 31. For k = 6 it is rows 20 to 22, under the crystal at (720, 19).
    // Five ledges of 42 tiles and the 104 tiles of the six blocks above make the 314 X.
    for (int k = 2; k <= 6; ++k)   // the floating ledges of the climb
        f.blocos.push_back({654 + 15 * (k - 2), 14, 3, false, false, 40 - 3 * k});
    f.trechos = {{0, 9, 0},        {10, 58, 9},      {59, 129, 0},     {130, 178, 9},     {179, 229, 0},
                 {230, 578, 59},   {579, 609, 0},    {610, 634, 5},    {635, 749, 0},     {750, 1744, 143},
                 {1745, 1809, 0},  {1810, 1894, 15}, {1895, 1979, 0},  {1980, 2376, 67},  {2377, 2399, 0}};
    return f;
}

Ficha mapa_1_4() {
    Ficha f = longo("1-4", 2205);
    f.glifos = {{'#', 4314}, {'X', 510}, {'.', 30093}, {'N', 1}, {'S', 1}, {'K', 1}, {'o', 314}, {'C', 5},
                {'u', 16},   {'T', 8},   {'Q', 6},     {'W', 5}, {'H', 3}, {'f', 1}, {'b', 1},   {'P', 1}};
    f.celulas.insert(f.celulas.end(), {{'K', 644, 10}, {'f', 124, 11}, {'b', 2193, 13}, {'P', 106, 10}});
    pecas(f, 'u', {13, 155, 295, 439, 579, 719, 859, 999, 1139, 1279, 1420, 1564, 1705, 1849, 1993, 2137}, 13);
    pecas(f, 'Q', {80, 133, 220, 1220, 1275, 2190}, 13);
    pecas(f, 'T', {98, 184, 237, 582, 692, 822, 1242, 1290}, 13);
    pecas(f, 'W', {116, 202, 540, 1257, 1611}, 13);
    pecas(f, 'H', {1212, 1249, 1282}, 13);
    f.cristais = {{193, 10}, {764, 10}, {1760, 10}, {1266, 11}, {1230, 13}};
    // A block 3 high lifts what stands on it to row 10. P at 106, K at 644 and the crystals at
    // 193, 764 and 1760 all rest on blocks of this list, so moving one of those blocks moves its
    // piece too.
    blocos(f, 4, 3, {38, 105, 191, 339, 502, 642, 665, 762, 790, 948, 1160, 1373, 1584, 1728, 1758, 1875, 1948, 2037});
    blocos(f, 3, 1, {70, 227});
    blocos(f, 4, 2, {87, 209, 1264, 1908});
    blocos(f, 3, 2, {123});   // the fountain plinth
    blocos(f, 2, 3, {1227});
    // With the 3 high block at 1227 this leaves a pocket of ground from 1229 to 1232, where the
    // crystal at (1230, 13) lies.
    blocos(f, 2, 2, {1233});
    f.degraus = {166, 387, 556, 702, 837, 1042, 1184, 1464, 1639, 1787, 1926, 2085};
    f.primeira_linha = 10;
    f.fossos = {{262, 265},   {469, 472},   {608, 611},   {737, 740},   {902, 905},   {1088, 1091},
                {1330, 1333}, {1512, 1515}, {1670, 1673}, {1816, 1819}, {1968, 1971}, {2160, 2163}};
    f.numero_fossos = 12;
    f.larguras_fossos = {{4, 12}};
    return f;
}

Ficha mapa_2_1() {
    Ficha f = longo("2-1", 1950);
    f.glifos = {{'.', 27050}, {'#', 3398}, {'X', 452}, {'o', 235}, {'u', 14}, {'C', 5}, {'Q', 8},
                {'W', 7},     {'T', 7},    {'P', 1},   {'R', 8},   {'r', 5},  {'z', 2}, {'f', 1},
                {'c', 2},     {'w', 2},    {'N', 1},   {'S', 1},   {'K', 1}};
    // In this level c, w, z and P count as pieces on the ground. R and r share row 13 but stand in
    // the columns of pits, such as R at 155 in the pit 151 to 158, so they stay out of the set.
    f.no_chao = NO_CHAO + "cwzP";
    f.celulas.insert(f.celulas.end(), {{'K', 629, 11}, {'f', 72, 11}, {'P', 978, 13}});
    pecas(f, 'u', {13, 166, 306, 450, 591, 740, 884, 1024, 1168, 1312, 1452, 1595, 1739, 1883}, 13);
    pecas(f, 'Q', {62, 81, 252, 638, 871, 1377, 1499, 1933}, 13);
    pecas(f, 'W', {171, 620, 660, 802, 958, 1448, 1543}, 13);
    pecas(f, 'T', {144, 271, 575, 714, 889, 1422, 1525}, 13);
    pecas(f, 'R', {155, 263, 649, 725, 732, 968, 1433, 1510}, 13);
    pecas(f, 'r', {652, 729, 971, 1436, 1513}, 13);
    pecas(f, 'z', {244, 861}, 13);
    pecas(f, 'c', {128, 781}, 13);
    pecas(f, 'w', {234, 851}, 13);
    f.cristais = {{729, 10}, {880, 10}, {1433, 10}, {163, 11}, {1534, 11}};
    blocos(f, 4, 3, {38, 224, 368, 464, 602, 841, 878, 1001, 1097, 1215, 1353, 1569, 1662, 1802});
    blocos(f, 4, 2, {70, 627, 1532});
    f.degraus = {114, 289, 390, 508, 687, 914, 1035, 1143, 1237, 1386, 1603, 1711, 1853};
    f.primeira_linha = 10;
    // the pits the design names; the rest of the 48 are 4 columns wide
    f.fossos = {{18, 21},     {88, 91},     {136, 143},   {151, 158},   {176, 179},   {200, 203},   {259, 267},
                {276, 279},   {645, 656},   {665, 668},   {721, 736},   {745, 748},   {771, 774},   {789, 796},
                {815, 818},   {894, 897},   {934, 937},   {965, 974},   {983, 986},   {1429, 1440}, {1473, 1476},
                {1484, 1487}, {1506, 1517}, {1548, 1551}, {1913, 1916}};
    // The total, not the length of the list above, which names 25 pits: the nine wide ones and 16
    // of the 39 that are 4 columns wide. The widths open 251 columns, and 2 x (1950 - 251) = 3398
    // is the '#' count.
    f.numero_fossos = 48;
    f.larguras_fossos = {{4, 39}, {8, 3}, {9, 1}, {10, 1}, {12, 3}, {16, 1}};
    // The 7 is the ground between two pits, for example columns 144 to 150 between the pits 136 to
    // 143 and 151 to 158.
    f.corrida_min = 7;
    f.corrida_max = 85;
    f.corrida_mediana = 30;
    f.fossos_pequenos_com_gota = 25;
    f.trechos = {{0, 135, 15},     {136, 203, 6},    {204, 267, 5},    {268, 644, 50},
                 {645, 748, 6},    {749, 897, 18},   {898, 1052, 17},  {1053, 1428, 54},
                 {1429, 1551, 8},  {1552, 1941, 56}, {1942, 1949, 0}};
    f.extras = {Extra::PAREDE_DE_FERRO, Extra::FONTE_GASOSA, Extra::PONTES_DE_LUZ};
    return f;
}

// One layout shared by the arenas, where only the level id and the glyph in the middle differ. The
// counts fill the grid exactly, 17 x 90 = 1530, with that glyph counted once. It has to differ
// from X, #, '.', N and f, or the same glyph would be listed twice.
Ficha arena(const std::string& fase, char chefe) {
    Ficha f;
    f.fase = fase;
    f.modelo = Modelo::ARENA;
    f.linhas = 17;
    f.colunas = 90;
    f.glifos = {{'X', 122}, {'#', 176}, {'.', 1229}, {'N', 1}, {'f', 1}, {chefe, 1}};
    f.celulas = {{'N', 8, 14}, {'f', 12, 14}, {chefe, 45, 14}};
    return f;
}

// --- the long-level template of worlds 3-8 ------------------------------------
const std::string NO_CHAO_MOLDE = "NWQHTu";

Ficha molde_longo(const std::string& fase, int colunas) {
    Ficha f;
    f.fase = fase;
    f.modelo = Modelo::MOLDE_LONGO;
    f.linhas = 16;
    f.colunas = colunas;
    f.no_chao = NO_CHAO_MOLDE;
    f.celulas.push_back({'N', 5, 13});
    f.celulas.push_back({'S', colunas - 8, 12});
    return f;
}

// Drops per stretch from a list of runs (first, last, drops): the runs hold
// their drops and the stretches between them none.
std::vector<VerificadorGrade::Trecho> trechos_de_gotas(int colunas, std::initializer_list<std::tuple<int, int, int>> linhas) {
    std::vector<VerificadorGrade::Trecho> r;
    // x is the first column no stretch covers yet. The runs have to come in column order without
    // overlapping, otherwise stretches would share columns.
    int x = 0;
    for (auto [a, b, n] : linhas) {
        // Puts an empty stretch before a run only when there is a gap. The first two runs of 3-1
        // become {0, 9, 0}, {10, 58, 8}, {59, 87, 0} and {88, 136, 8}.
        if (a > x) r.push_back({x, a - 1, 0});
        r.push_back({a, b, n});
        x = b + 1;
    }
    // Covers the columns after the last run, so the stretches reach colunas - 1: 3-1 ends with
    // {1809, 1829, 0}. A run that already ends at the last column adds nothing here, and an empty
    // list gives one empty stretch over the whole width.
    if (x < colunas) r.push_back({x, colunas - 1, 0});
    return r;
}

Ficha mapa_3_1() {
    Ficha f = molde_longo("3-1", 1830);
    f.glifos = {{'#', 3512}, {'X', 416}, {'.', 25074}, {'o', 231}, {'u', 13}, {'Q', 6}, {'T', 6}, {'W', 5},
                {'B', 5},    {'C', 5},   {'J', 2},     {'f', 1},   {'A', 1},  {'K', 1}, {'N', 1}, {'S', 1}};
    f.primeira_linha = 3;
    // The two J stand on different rows: 725 on the ground, 1191 on the block 3 high at 1189,
    // hence row 10.
    f.celulas.insert(f.celulas.end(), {{'f', 72, 11}, {'K', 629, 11}, {'A', 645, 12}, {'J', 725, 13}, {'J', 1191, 10}});
    pecas(f, 'u', {13, 166, 306, 450, 591, 731, 872, 1016, 1157, 1299, 1439, 1583, 1727}, 13);
    pecas(f, 'Q', {81, 252, 638, 736, 1271, 1405}, 13);
    pecas(f, 'T', {144, 575, 653, 1147, 1364, 1423}, 13);
    pecas(f, 'W', {171, 620, 716, 1208, 1382}, 13);
    // Each B falls inside one of the wide pits: 155 in 151 to 159, then 263, 267 and 270 in 259 to
    // 274, and 1393 in 1389 to 1397. There is no ground under it, which is why B is missing from
    // no_chao here and in the later levels that use it.
    pecas(f, 'B', {155, 263, 267, 270, 1393}, 13);
    f.cristais = {{1197, 3}, {725, 5}, {1373, 10}, {163, 11}, {1414, 11}};
    blocos(f, 4, 3, {38, 194, 350, 529, 691, 916, 1099, 1246, 1338, 1371, 1627, 1786});
    blocos(f, 4, 2, {70, 627, 1412});
    blocos(f, 6, 3, {1189});
    f.blocos.push_back({723, 6, 2, false, false, 7});    // the crystal ledge
    f.blocos.push_back({1195, 6, 3, false, false, 6});   // the ledge of the trampoline block
    f.degraus = {98, 221, 398, 602, 778, 964, 1169, 1281, 1483, 1675};
    f.fossos = {{119, 122},   {151, 159},   {259, 274},   {286, 289},   {488, 491},   {670, 673},  {823, 826},
                {1056, 1059}, {1225, 1228}, {1317, 1320}, {1389, 1397}, {1531, 1534}, {1755, 1758}};
    f.numero_fossos = 13;
    f.larguras_fossos = {{4, 10}, {9, 2}, {16, 1}};
    // The drops of the runs add up to the 'o' count, here 231. That holds for each table that uses
    // this helper, so a drop added to a run has to be counted in glifos as well.
    f.trechos = trechos_de_gotas(1830, {{10, 58, 8}, {88, 136, 8}, {178, 244, 10}, {279, 567, 45}, {582, 612, 5},
                                        {660, 708, 9}, {743, 1139, 62}, {1154, 1178, 4}, {1215, 1263, 9},
                                        {1278, 1356, 12}, {1430, 1808, 59}});
    // A left column followed by the height of each column from there on. It repeats the block of 6
    // x 3 at 1189 and has to change with it.
    f.longo.formas = {{1189, {3, 3, 3, 3, 3, 3}}};
    f.longo.cristais_proprios = {{1197, 3}};   // on the high ledge, thrown there by the trampoline block
    return f;
}

Ficha mapa_4_1() {
    Ficha f = molde_longo("4-1", 2259);
    f.glifos = {{'#', 4422}, {'X', 424}, {'.', 30948}, {'o', 298}, {'u', 16}, {'T', 7}, {'Q', 7}, {'W', 7},
                {'D', 5},    {'C', 5},   {'I', 1},     {'f', 1},   {'K', 1},  {'N', 1}, {'S', 1}};
    f.primeira_linha = 10;
    f.no_chao = NO_CHAO_MOLDE + "ID";
    f.celulas.insert(f.celulas.end(), {{'f', 62, 11}, {'K', 206, 11}, {'I', 78, 13}});
    pecas(f, 'u', {13, 156, 297, 441, 582, 727, 871, 1015, 1156, 1300, 1444, 1588, 1729, 1873, 2017, 2161}, 13);
    pecas(f, 'D', {93, 606, 610, 694, 1261}, 13);
    pecas(f, 'Q', {71, 116, 554, 669, 717, 1185, 1284}, 13);
    pecas(f, 'W', {101, 215, 618, 702, 1167, 1269, 2244}, 13);
    pecas(f, 'T', {86, 197, 599, 687, 1098, 1254, 1665}, 13);
    f.cristais = {{678, 10}, {1176, 10}, {709, 11}, {1276, 11}, {108, 13}};
    blocos(f, 4, 3, {33, 239, 389, 564, 676, 819, 1039, 1174, 1204, 1392, 1610, 1704, 1917, 2109});
    blocos(f, 4, 2, {60, 204});
    f.degraus = {132, 266, 475, 640, 915, 1066, 1227, 1488, 1635, 1773, 1965, 2185};
    f.fossos = {{173, 176},   {341, 344},   {512, 515},   {771, 774},   {963, 966},   {1123, 1126},
                {1344, 1347}, {1536, 1539}, {1683, 1686}, {1821, 1824}, {2061, 2064}, {2212, 2215}};
    f.numero_fossos = 12;
    f.larguras_fossos = {{4, 12}};
    f.fossos_pequenos_com_gota = 10;
    f.trechos = trechos_de_gotas(2259, {{10, 46, 6}, {123, 189, 11}, {222, 546, 51}, {561, 591, 5}, {625, 661, 6},
                                        {724, 1090, 56}, {1105, 1159, 10}, {1192, 1246, 7}, {1291, 1657, 58},
                                        {1672, 2236, 88}});
    // The f cell stands at column 62 in this level; in the others built on this template it stands
    // at 72.
    f.longo.coluna_fonte = 62;
    f.longo.cristais_proprios = {{108, 13}};   // on the ground, among the first stretch's walkers
    return f;
}

Ficha mapa_7_1() {
    Ficha f = molde_longo("7-1", 2200);
    f.glifos = {{'#', 4292}, {'X', 396}, {'.', 30187}, {'o', 280}, {'u', 16}, {'T', 9}, {'Q', 5}, {'W', 4},
                {'H', 3},    {'C', 3},   {'f', 1},     {'y', 1},   {'K', 1},  {'N', 1}, {'S', 1}};
    f.primeira_linha = 10;
    f.celulas.insert(f.celulas.end(), {{'f', 72, 11}, {'K', 590, 13}, {'y', 1289, 13}});
    pecas(f, 'u', {13, 153, 297, 441, 581, 723, 867, 1011, 1154, 1297, 1441, 1585, 1725, 1868, 2012, 2156}, 13);
    pecas(f, 'H', {102, 605, 1136}, 13);
    pecas(f, 'Q', {80, 125, 613, 1144, 1626}, 13);
    pecas(f, 'W', {110, 598, 1064, 1177}, 13);
    pecas(f, 'T', {87, 95, 536, 578, 620, 641, 1151, 1159, 2185}, 13);
    f.cristais = {{632, 10}, {1168, 10}, {117, 11}};
    blocos(f, 4, 3, {36, 245, 469, 630, 665, 815, 1034, 1166, 1209, 1389, 1602, 1769, 1960, 2167});
    blocos(f, 4, 2, {66});
    f.degraus = {135, 341, 500, 692, 911, 1084, 1244, 1485, 1655, 1816, 2056};
    f.fossos = {{197, 200},   {389, 392},   {553, 556},   {767, 770},   {959, 962},   {1108, 1111},
                {1284, 1293}, {1341, 1344}, {1533, 1536}, {1688, 1691}, {1912, 1915}, {2104, 2107}};
    f.numero_fossos = 12;
    f.larguras_fossos = {{4, 11}, {10, 1}};
    f.fossos_pequenos_com_gota = 10;
    f.trechos = trechos_de_gotas(2200, {{10, 58, 9}, {132, 528, 62}, {543, 573, 6}, {648, 1056, 64}, {1071, 1125, 9},
                                        {1184, 1280, 15}, {1294, 1618, 52}, {1633, 2177, 63}});
    // Column 1633 is where the last run of drops starts; from there the spacing is 8 columns
    // instead of 6.
    f.longo.espacamentos = {{0, 6}, {1633, 8}};
    // the checkpoint stretch's pause begins 5 columns before its first cart, the third group's 11 before its henchman
    f.longo.pausas_livres = {573, 1125};
    return f;
}

Ficha mapa_e() {
    Ficha f = molde_longo("E", 2400);
    f.glifos = {{'#', 4748}, {'X', 24}, {'.', 33332}, {'o', 279}, {'B', 6}, {'C', 3}, {'T', 2},
                {'A', 1},    {'H', 1},  {'J', 1},     {'f', 1},   {'N', 1}, {'S', 1}};
    f.primeira_linha = 5;
    f.celulas.insert(f.celulas.end(), {{'f', 72, 13}, {'J', 700, 13}, {'A', 620, 13}, {'H', 200, 13}});
    pecas(f, 'B', {93, 96, 98, 1303, 1307, 1310}, 13);
    // T is part of the walking-row set, so both have to stay clear of the two pits below.
    pecas(f, 'T', {150, 1500}, 13);
    f.cristais = {{700, 5}, {100, 10}, {1232, 10}};
    blocos(f, 4, 3, {1230});
    f.blocos.push_back({698, 6, 2, false, false, 7});   // the crystal ledge
    f.fossos = {{90, 101}, {1300, 1313}};
    f.numero_fossos = 2;
    f.larguras_fossos = {{12, 1}, {14, 1}};
    f.trechos = trechos_de_gotas(2400, {{10, 58, 9}, {210, 588, 64}, {605, 677, 13}, {720, 1188, 79},
                                        {1520, 1784, 45}, {1810, 2354, 69}});
    f.longo.campanha = false;
    // There is no K in the counts of this level.
    f.longo.checkpoints = 0;
    // A first column and the distance between drops from there on. The first run has 9 drops over
    // 8 x 6 = 48 columns, 10 to 58; the last has 69 over 68 x 8 = 544 columns, 1810 to 2354.
    f.longo.espacamentos = {{0, 6}, {1810, 8}};
    // Equal limits pin the distance from the last drop to S to one value: S is at 2400 - 8 = 2392
    // and the last drop at 2354, which leaves 38. Widening the map or moving the last run changes
    // it.
    f.longo.ultima_gota_min = f.longo.ultima_gota_max = 38;
    f.longo.fim_relevo_min = 1000;
    f.longo.fim_relevo_max = 1100;
    f.longo.margem_plataformas = 3;
    // the pauses wider than the enemy rule: after the henchman, after the second cart
    f.longo.pausas_livres = {58, 1188};
    // the two pauses where nothing stands
    f.longo.pausas_vazias = {588, 1784};
    // the water current stands in the middle of the line, between the drops 617 and 623
    f.longo.na_linha_de_gotas = {620};
    return f;
}

// --- 5-1, 6-1 and 8-1 ----------------------------------------------------------
Ficha mapa_5_1() {
    Ficha f = molde_longo("5-1", 2273);
    f.glifos = {{'#', 4328}, {'X', 436}, {'.', 31265}, {'o', 285}, {'u', 16}, {'B', 7}, {'C', 5}, {'Q', 4},
                {'T', 4},    {'W', 4},   {'Z', 3},     {'f', 1},   {'F', 1},  {'p', 1}, {'l', 1}, {'J', 1},
                {'h', 1},    {'v', 1},   {'x', 1},     {'g', 1},   {'N', 1},  {'S', 1}};
    f.primeira_linha = 5;
    // These rows lie between the crystal ledge, whose bottom row is 7, and the crystals on row 10.
    f.linhas_vazias = {8, 9};
    // The l at 157 and the h at 1510 are also on row 13, but inside the pits 153 to 161 and 1506
    // to 1515, so they are not in this set. The p is on row 12.
    f.no_chao = NO_CHAO_MOLDE + "ZFJvxg";
    f.celulas.insert(f.celulas.end(), {{'f', 72, 11}, {'p', 75, 12}, {'l', 157, 13}, {'J', 690, 13}, {'F', 1491, 13},
                                       {'h', 1510, 13}, {'v', 1886, 13}, {'x', 1890, 13}, {'g', 1894, 13}});
    pecas(f, 'u', {13, 168, 308, 452, 593, 733, 877, 1021, 1163, 1324, 1465, 1610, 1750, 1901, 2045, 2189}, 13);
    pecas(f, 'B', {265, 269, 272, 651, 654, 1310, 1315}, 13);
    pecas(f, 'Z', {1476, 1480, 1484}, 13);
    pecas(f, 'Q', {83, 254, 640, 1104}, 13);
    pecas(f, 'T', {146, 577, 666, 1699}, 13);
    pecas(f, 'W', {173, 622, 681, 2258}, 13);
    f.cristais = {{690, 5}, {673, 10}, {1188, 10}, {1510, 10}, {165, 11}};
    blocos(f, 4, 3, {36, 196, 352, 531, 777, 969, 1130, 1186, 1263, 1543, 1665, 1837, 2089, 2231});
    blocos(f, 4, 2, {66, 629});
    f.blocos.push_back({688, 6, 2, false, false, 7});   // the crystal ledge over the trampoline
    f.degraus = {100, 223, 400, 604, 825, 1045, 1171, 1367, 1574, 1721, 1945, 2137};
    f.fossos = {{121, 124},   {153, 161},   {261, 276},   {288, 291},   {490, 493},   {647, 658},
                {708, 711},   {921, 924},   {1072, 1075}, {1224, 1227}, {1306, 1319}, {1414, 1417},
                {1506, 1515}, {1636, 1639}, {1792, 1795}, {1993, 1996}, {2208, 2211}};
    f.numero_fossos = 17;
    f.larguras_fossos = {{4, 12}, {9, 1}, {10, 1}, {12, 1}, {14, 1}, {16, 1}};
    f.fossos_pequenos_com_gota = 6;
    f.trechos = trechos_de_gotas(2273, {{10, 58, 9}, {90, 138, 8}, {180, 246, 10}, {281, 569, 45}, {584, 614, 5},
                                        {700, 1096, 62}, {1111, 1328, 28}, {1335, 1406, 20}, {1413, 1469, 9},
                                        {1492, 1499, 2}, {1516, 1691, 24}, {1706, 2250, 63}});
    f.longo.checkpoints = 0;
    // From the second entry on, each column is the start of a run in the list above, so moving
    // such a run means changing it here too.
    f.longo.espacamentos = {{0, 6}, {1111, 7}, {1706, 8}};
    f.longo.fossos_com_gotas = {{1306, 1319}};   // the one wide pit the drop line runs over
    f.longo.na_linha_de_gotas = {1188};           // the crystal on the high block 1186-1189
    f.longo.pares = {{1335, 1406}};
    f.longo.alavanca_sem_pipoca = true;           // no Pipoca in 5-1: the double gate is passed with a steam burst
    return f;
}

Ficha mapa_6_1() {
    Ficha f = molde_longo("6-1", 2218);
    f.glifos = {{'#', 4264}, {'X', 460}, {'.', 30456}, {'o', 264}, {'u', 16}, {'W', 4}, {'Q', 4}, {'T', 4},
                {'C', 4},    {'B', 3},   {'t', 2},     {'n', 1},   {'J', 1},  {'f', 1}, {'M', 1}, {'K', 1},
                {'N', 1},    {'S', 1}};
    f.primeira_linha = 5;
    // K stands directly on the ground here, without the plinth it has in 3-1 and 4-1. The t and n
    // cells share row 13 but lie in the pits 87 to 100 and 1128 to 1139, so they are left out.
    f.no_chao = NO_CHAO_MOLDE + "MKJ";
    f.celulas.insert(f.celulas.end(), {{'M', 20, 13}, {'f', 72, 11}, {'K', 616, 13}, {'n', 1134, 13}, {'J', 713, 13}});
    pecas(f, 'u', {13, 154, 298, 439, 580, 720, 860, 1000, 1149, 1289, 1429, 1569, 1710, 1854, 1998, 2142}, 13);
    pecas(f, 't', {91, 96}, 13);
    pecas(f, 'B', {680, 684, 687}, 13);
    pecas(f, 'W', {387, 669, 1103, 2203}, 13);
    pecas(f, 'Q', {80, 405, 704, 1121}, 13);
    pecas(f, 'T', {108, 564, 724, 1644}, 13);
    f.cristais = {{713, 5}, {97, 10}, {696, 10}, {1112, 10}};
    blocos(f, 4, 3, {39, 246, 418, 594, 811, 1031, 1110, 1238, 1472, 1615, 1754, 1946, 2159});
    blocos(f, 4, 2, {66, 394});
    // Begins right after the pit that ends at 1139 and fills rows 8 to 13, so rows 8 and 9 are in
    // use here, unlike in 5-1.
    blocos(f, 6, 6, {1140});                            // the tall column
    f.blocos.push_back({711, 6, 2, false, false, 7});   // the crystal ledge over the trampoline
    f.degraus = {127, 324, 477, 639, 903, 1065, 1332, 1518, 1662, 1802, 2042, 2179};
    f.fossos = {{87, 100},    {198, 201},   {353, 356},   {518, 521},   {676, 691},   {766, 769},  {949, 952},
                {1128, 1139}, {1192, 1195}, {1378, 1381}, {1590, 1593}, {1684, 1687}, {1898, 1901}, {2090, 2093}};
    f.numero_fossos = 14;
    f.larguras_fossos = {{4, 11}, {12, 1}, {14, 1}, {16, 1}};
    f.fossos_pequenos_com_gota = 7;
    f.trechos = trechos_de_gotas(2218, {{10, 58, 8}, {115, 379, 40}, {412, 556, 22}, {571, 661, 14},
                                        {731, 1095, 50}, {1146, 1636, 67}, {1651, 2195, 63}});
    f.longo.espacamentos = {{0, 6}, {731, 7}, {1651, 8}};
    f.longo.formas = {{1140, {6, 6, 6, 6, 6, 6}}};
    f.longo.na_linha_de_gotas = {20, 616};        // the Pipoca trigger and the checkpoint, across the drop line
    f.longo.saltos_maiores = {{1128, 72.0}};      // a running jump onto the balloon stone, landing 24 px higher
    return f;
}

Ficha mapa_8_1() {
    Ficha f = molde_longo("8-1", 2350);
    f.glifos = {{'#', 4596}, {'X', 566}, {'.', 32096}, {'o', 301}, {'u', 17}, {'C', 4}, {'Q', 3}, {'T', 3},
                {'W', 3},    {'m', 1},   {'f', 1},     {'e', 1},   {'i', 1},  {'q', 1}, {'w', 1}, {'z', 1},
                {'k', 1},    {'K', 1},   {'N', 1},     {'S', 1}};
    f.primeira_linha = 7;
    // The f stands on the ground in this level, not on a plinth. The q on row 12 and the k inside
    // the pit 2169 to 2172 are left out.
    f.no_chao = NO_CHAO_MOLDE + "fweizm";
    f.celulas.insert(f.celulas.end(), {{'m', 1, 13}, {'f', 72, 13}, {'K', 118, 10}, {'e', 1328, 13}, {'i', 1338, 13},
                                       {'q', 2069, 12}, {'w', 2099, 13}, {'z', 2114, 13}, {'k', 2171, 13}});
    pecas(f, 'u', {13, 157, 301, 445, 589, 731, 875, 1019, 1163, 1304, 1446, 1587, 1731, 1871, 2014, 2158, 2298}, 13);
    pecas(f, 'Q', {594, 697, 1511}, 13);
    pecas(f, 'W', {679, 1493, 2335}, 13);
    pecas(f, 'T', {639, 1186, 1772}, 13);
    f.cristais = {{102, 7}, {82, 10}, {648, 10}, {1502, 10}};
    blocos(f, 4, 3, {39, 80, 249, 489, 646, 686, 710, 919, 1111, 1261, 1406, 1500, 1558, 1748, 1915, 2080, 2252});
    blocos(f, 6, 3, {116});          // the wide block with the checkpoint
    blocos(f, 4, 3, {96, 662});      // the towers' steps
    // Each top touches its step: 96 to 99 is 3 high and 100 to 103 is 6 high. A top fills rows 8
    // to 13, which puts the crystal at (102, 7) right above the first one.
    blocos(f, 4, 6, {100});          // and their tops
    blocos(f, 6, 6, {666});
    f.degraus = {135, 345, 537, 775, 967, 1171, 1312, 1466, 1631, 1801, 1962, 2132, 2313};
    f.fossos = {{201, 204},   {393, 396},   {613, 616},   {823, 826},   {1063, 1066}, {1222, 1225}, {1370, 1373},
                {1533, 1536}, {1679, 1682}, {1834, 1837}, {2038, 2041}, {2169, 2172}, {2210, 2213}};
    f.numero_fossos = 13;
    f.larguras_fossos = {{4, 13}};
    f.fossos_pequenos_com_gota = 10;
    f.trechos = trechos_de_gotas(2350, {{10, 58, 8}, {130, 586, 69}, {601, 631, 6}, {704, 1166, 71},
                                        {1193, 1325, 21}, {1329, 1485, 24}, {1518, 1764, 39}, {1779, 2067, 34},
                                        {2079, 2095, 3}, {2100, 2108, 2}, {2115, 2163, 6}, {2175, 2327, 18}});
    f.longo.espacamentos = {{0, 6}, {1779, 8}};
    // Blocks that touch form a single entry under the leftmost column. The first tower is
    // therefore four columns of 3 and four of 6 under 96, and the second four of 3 and six of 6
    // under 662. The entries have to follow the block lists above.
    f.longo.formas = {{116, {3, 3, 3, 3, 3, 3}}, {96, {3, 3, 3, 3, 6, 6, 6, 6}}, {662, {3, 3, 3, 3, 6, 6, 6, 6, 6, 6}}};
    f.longo.cristais_proprios = {{102, 7}};   // over the first tower's top
    f.longo.antes_do_inicio = {{1, 13}};      // the rising magma, four columns behind the start
    f.longo.na_linha_de_gotas = {1338};       // the battery pickup, inside the dark zone's run of drops
    f.longo.pausas_livres = {1166};           // the stair's two rhythm points before the mine cart at 1186
    return f;
}

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid; C++ runs this initialization once even when several threads arrive together. The builders
// read the string constants of this file, so a static initializer in another file must not call
// this.
const std::vector<VerificadorGrade::Ficha>& FichasGrade::longas_3_4_7() {
    static const std::vector<Ficha> fichas = {mapa_3_1(), mapa_4_1(), mapa_7_1()};
    return fichas;
}

const std::vector<VerificadorGrade::Ficha>& FichasGrade::mundos_1_2() {
    static const std::vector<Ficha> fichas = {mapa_1_1(), mapa_1_2(), mapa_1_3(), mapa_1_4(),
                                              arena("1-5", 'Y'), mapa_2_1(), arena("2-2", 'O')};
    return fichas;
}

const VerificadorGrade::Ficha& FichasGrade::estrela() {
    static const Ficha ficha = mapa_e();
    return ficha;
}

const std::vector<VerificadorGrade::Ficha>& FichasGrade::arenas_7_8() {
    static const std::vector<Ficha> fichas = {arena("7-2", '7'), arena("8-2", '8')};
    return fichas;
}

const std::vector<VerificadorGrade::Ficha>& FichasGrade::longas_5_6_8() {
    static const std::vector<Ficha> fichas = {mapa_5_1(), mapa_6_1(), mapa_8_1()};
    return fichas;
}

const std::vector<VerificadorGrade::Ficha>& FichasGrade::arenas_3_4_6() {
    static const std::vector<Ficha> fichas = {arena("3-2", 'U'), arena("4-2", '4'), arena("6-2", '6')};
    return fichas;
}

// Finds the record of a level by its id. The star world is one record outside the groups, so it is
// answered first. An id no group holds gives nullptr, and that includes challenge ids such as
// "E01", which live in desafios(). The pointer refers to a static table and must not be deleted.
const VerificadorGrade::Ficha* FichasGrade::da_fase(const std::string& fase) {
    if (fase == "E") return &estrela();
    // Writing this list calls all five accessors, so the first search for an id other than "E"
    // builds every group, even when the match is in the first.
    for (const auto* grupo : {&mundos_1_2(), &longas_3_4_7(), &arenas_7_8(), &longas_5_6_8(), &arenas_3_4_6()})
        for (const auto& f : *grupo)
            if (f.fase == fase) return &f;
    return nullptr;
}

// --- The star challenges -------------------------------------------------------

namespace {

using FichaDesafio = VerificadorDesafio::Ficha;

// Fills one challenge record; the lists are taken by value and moved in. bloco is the left column
// of a block, or -1 for none. Where there is a block, a crystal stands on it two columns in, on
// row 10: block 14 goes with crystal (16, 10).
FichaDesafio desafio(int numero, int colunas, int bloco, std::vector<VerificadorDesafio::Fosso> fossos,
                     std::vector<VerificadorDesafio::Peca> pecas, std::vector<std::pair<int, int>> cristais,
                     std::vector<int> gotas) {
    FichaDesafio f;
    // Pads the number to two digits: 3 gives "E03" and 10 gives "E10". The name in fase is not
    // padded, as in "Selo 3".
    f.id = (numero < 10 ? "E0" : "E") + std::to_string(numero);
    f.fase = "Selo " + std::to_string(numero);
    f.colunas = colunas;
    f.bloco = bloco;
    f.fossos = std::move(fossos);
    f.pecas = std::move(pecas);
    f.cristais = std::move(cristais);
    f.gotas = std::move(gotas);
    return f;
}

// The layouts share a few measures. A pit with n glyphs is 4 + 5n columns wide: "BB" spans 26 to
// 39, which is 14, and "BBBB" spans 13 to 36, which is 24. A drop follows one column after a pit,
// two after an f, three after Q, T, W or H, and four after an A, a p or the left column of the
// block. Moving a piece therefore moves its drop.
std::vector<FichaDesafio> fichas_desafios() {
    std::vector<FichaDesafio> v;
    v.push_back(desafio(1, 80, 14, {{26, 39, "BB"}}, {{'Q', 50, 13}}, {{16, 10}, {64, 13}},
                        {4, 10, 18, 24, 40, 46, 53, 59, 66}));
    v.push_back(desafio(2, 80, 49, {{12, 25, "ll"}}, {{'T', 36, 13}}, {{51, 10}, {60, 13}},
                        {4, 10, 26, 32, 39, 45, 53, 62, 68}));
    // Applies to the challenge pushed just before, so it has to stay right behind it. The ground
    // crystal is 20 columns short of the width here (80 - 60), against 16 in the other challenges
    // that have one.
    v.back().recuo_cristal_chao = 14;
    v.push_back(desafio(3, 86, -1, {{38, 56, "BBB"}}, {{'f', 13, 13}, {'W', 25, 13}, {'H', 67, 13}}, {},
                        {4, 10, 15, 21, 28, 34, 57, 63, 70, 76}));
    v.push_back(desafio(4, 96, 43, {{12, 25, "Rr"}, {55, 68, "BB"}}, {{'Q', 34, 13}}, {{45, 10}, {80, 13}},
                        {4, 10, 26, 37, 47, 53, 69, 75, 82}));
    v.push_back(desafio(5, 67, 47, {}, {{'f', 15, 13}, {'W', 25, 13}, {'W', 36, 13}}, {{49, 10}},
                        {4, 10, 17, 28, 39, 45, 51, 57}));
    v.push_back(desafio(6, 86, -1, {{27, 45, "lll"}}, {{'A', 15, 12}, {'Q', 56, 13}, {'T', 67, 13}}, {},
                        {4, 10, 19, 25, 46, 52, 59, 70, 76}));
    v.push_back(desafio(7, 89, 49, {{13, 31, "BBB"}}, {{'f', 5, 13}, {'H', 40, 13}, {'W', 61, 13}},
                        {{51, 10}, {73, 13}}, {7, 32, 43, 53, 64, 70, 75}));
    v.push_back(desafio(8, 87, 12, {{22, 35, "ll"}}, {{'T', 44, 13}, {'p', 56, 12}}, {{14, 10}, {71, 13}},
                        {4, 10, 16, 36, 47, 60, 66, 73}));
    v.push_back(desafio(9, 89, -1, {{12, 30, "RrR"}, {59, 72, "BB"}}, {{'Q', 39, 13}, {'H', 50, 13}}, {},
                        {4, 10, 31, 42, 53, 73, 79}));
    v.push_back(desafio(10, 83, 43, {}, {{'f', 5, 13}, {'W', 23, 13}, {'W', 34, 13}, {'T', 55, 13}},
                        {{45, 10}, {67, 13}}, {7, 13, 19, 26, 37, 47, 58, 64, 69}));
    v.push_back(desafio(11, 98, 78, {{25, 38, "Rr"}, {45, 58, "ll"}}, {{'A', 15, 12}, {'H', 69, 13}}, {{80, 10}},
                        {4, 10, 19, 39, 59, 65, 72, 82, 88}));
    // No block, so the only crystal lies on the ground, at 95 - 16 = 79. The f at column 5 moves
    // the first drop from the usual 4 to 7, as in challenges 7 and 10.
    v.push_back(desafio(12, 95, -1, {{13, 36, "BBBB"}},
                        {{'f', 5, 13}, {'Q', 45, 13}, {'W', 56, 13}, {'T', 67, 13}}, {{79, 13}},
                        {7, 37, 48, 59, 70, 76, 81}));
    v.push_back(desafio(13, 104, 10, {{40, 58, "BBB"}},
                        {{'f', 21, 13}, {'W', 31, 13}, {'H', 67, 13}, {'Q', 78, 13}}, {{12, 10}, {88, 13}},
                        {4, 14, 23, 34, 59, 70, 81, 90}));
    return v;
}

}  // namespace

const std::vector<VerificadorDesafio::Ficha>& FichasGrade::desafios() {
    static const std::vector<FichaDesafio> fichas = fichas_desafios();
    return fichas;
}
