#!/usr/bin/env python3
"""Lays out the level grids from their design tables.

The grid files scripts/mapas/mapa_*.txt are the data that ships; this script
is how they were made. The levels of worlds 1 and 2 are written below as the
designer's list of sections: pits, blocks, step blocks, plinths, pieces and
drop lines, left to right. Later levels live in modules of their own,
nivel_<id>.py beside this script, on the template of modelo_longo.py; they are
picked up by themselves.

Run from the repository root:

    python3 ferramentas/mapas/gerar_mapas.py            # rewrite the grid files
    python3 ferramentas/mapas/gerar_mapas.py --conferir # write nothing; fail if a file differs

It prints the size and the glyph counts of every grid. Needs only Python 3.
"""
import glob
import importlib
import os
import sys
from collections import Counter

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "mapas")


class Grade:
    def __init__(self, largura, altura):
        self.w = largura
        self.h = altura
        self.c = [["."] * largura for _ in range(altura)]

    # terrain -----------------------------------------------------------
    def chao(self, linhas):
        for y in linhas:
            for x in range(self.w):
                self.c[y][x] = "#"

    def fosso(self, a, b):
        """A pit: columns a..b empty from the top of the grid to the bottom."""
        for y in range(self.h):
            for x in range(a, b + 1):
                self.c[y][x] = "."

    def retangulo(self, x0, x1, y0, y1, g):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.c[y][x] = g

    def bloco(self, coluna, largura, altura, base, afundado=False, inteiro=False):
        """A block of X standing on the ground: `altura` rows from row `base` up.
        Sunk: the top ground row under it is X too; inteiro: both ground rows."""
        self.retangulo(coluna, coluna + largura - 1, base - altura + 1, base, "X")
        if afundado or inteiro:
            self.retangulo(coluna, coluna + largura - 1, base + 1, base + 1, "X")
        if inteiro:
            self.retangulo(coluna, coluna + largura - 1, base + 2, base + 2, "X")

    def degraus(self, coluna, base):
        """The step block: 4 columns 2 rows high, then 4 columns 3 rows high."""
        self.bloco(coluna, 4, 2, base)
        self.bloco(coluna + 4, 4, 3, base)

    # pieces ------------------------------------------------------------
    def por(self, x, y, g):
        if self.c[y][x] != ".":
            raise SystemExit(f"cell ({x}, {y}) already holds '{self.c[y][x]}', cannot put '{g}'")
        self.c[y][x] = g

    def linha_gotas(self, a, b, passo, y, pular=lambda x: False):
        """A drop line: one drop every `passo` columns from a to b on row y; cells
        taken by a block or a piece are left out, pits are floated over."""
        for x in range(a, b + 1, passo):
            if self.c[y][x] == "." and not pular(x):
                self.c[y][x] = "o"

    def texto(self):
        return "".join("".join(linha) + "\n" for linha in self.c)

    def contagem(self):
        return Counter(g for linha in self.c for g in linha)


# ---------------------------------------------------------------------------
# Long levels: 16 rows, ground rows 14 and 15, walking row 13.
CHAO = 13


def nivel_longo(largura, fossos):
    g = Grade(largura, 16)
    g.chao((14, 15))
    for a, b in fossos:
        g.fosso(a, b)
    return g


def blocos(g, lista, base=CHAO):
    """lista of (column, width, height) or (column, width, height, 'afundado'|'inteiro')."""
    for item in lista:
        coluna, largura, altura = item[:3]
        tipo = item[3] if len(item) > 3 else ""
        g.bloco(coluna, largura, altura, base, afundado=(tipo == "afundado"), inteiro=(tipo == "inteiro"))


def pecas(g, lista, y=CHAO):
    """lista of (glyph, column) on row y, or (glyph, column, row)."""
    for item in lista:
        if len(item) == 3:
            g.por(item[1], item[2], item[0])
        else:
            g.por(item[1], y, item[0])


# ---------------------------------------------------------------------------
def mapa_1_1():
    fossos = [(183, 187), (254, 257), (353, 356), (483, 486), (572, 575), (723, 726), (868, 871),
              (1009, 1012), (1205, 1208), (1390, 1393), (1584, 1587), (1731, 1734), (1975, 1978)]
    g = nivel_longo(2098, fossos)
    blocos(g, [
        (27, 4, 3),                                                        # 1
        (205, 4, 3),                                                       # 2
        (279, 4, 3), (338, 8, 2),                                          # 3
        (368, 6, 1, "inteiro"), (382, 4, 3), (398, 8, 3, "afundado"),      # 4
        (438, 6, 3), (468, 8, 2, "afundado"),
        (498, 6, 3), (512, 4, 3), (528, 2, 2), (534, 2, 1),                # 5
        (588, 5, 1, "afundado"), (610, 4, 3), (628, 6, 2, "afundado"),     # 6
        (653, 5, 3), (678, 6, 2, "afundado"),
        (738, 6, 1, "afundado"), (768, 6, 3), (782, 4, 3),                 # 7
        (798, 8, 2, "afundado"), (838, 10, 1, "afundado"),
        (906, 4, 2), (934, 4, 3),                                          # 8: checkpoint plinth
        (1089, 4, 3),                                                      # 9
        (1238, 5, 2, "afundado"), (1266, 4, 3), (1298, 8, 1, "afundado"),  # 10
        (1441, 4, 3),                                                      # 11
        (1528, 9, 3, "afundado"), (1537, 11, 6, "afundado"), (1548, 15, 8, "afundado"),  # the hill
        (1609, 4, 3),                                                      # 12
        (1828, 4, 3),                                                      # 13
        (2025, 4, 3),                                                      # 14
    ])
    for c in (60, 316, 418, 543, 692, 818, 983, 1121, 1318, 1511, 1683, 1876):
        g.degraus(c, CHAO)
    # step tiles: runs on the walking row, a floating higher step, the stair of section 2
    g.retangulo(86, 92, 13, 13, "=")
    g.retangulo(107, 112, 13, 13, "=")
    g.retangulo(113, 118, 12, 12, "=")
    g.retangulo(181, 182, 13, 13, "=")
    g.retangulo(188, 189, 13, 13, "=")
    g.retangulo(227, 229, 13, 13, "=")
    g.retangulo(230, 232, 12, 13, "=")
    g.retangulo(233, 237, 11, 13, "=")
    # one-way platforms: runs and the platform stacks (rows 11 to 14)
    g.retangulo(133, 143, 10, 10, "-")
    g.retangulo(158, 166, 11, 11, "-")
    g.retangulo(204, 212, 9, 9, "-")
    for a, b in ((558, 563), (708, 715), (1338, 1343)):
        g.retangulo(a, b, 11, 14, "-")
    # gate walls (3 x 3 on the ground) and their levers
    for a in (958, 1058, 1158):
        g.retangulo(a, a + 2, 11, 13, "G")
    g.por(960, 4, "V")
    g.por(1060, 5, "v")
    g.retangulo(1162, 1166, 3, 6, "X")   # the sealed box: X all round the lever
    g.c[5][1164] = "."
    g.por(1164, 5, "V")
    # the high bridge on row 6 with its three trapdoors and their levers on row 2
    g.retangulo(1548, 1742, 6, 6, "X")
    for a, alavanca in ((1588, "V"), (1638, "v"), (1688, "V")):
        g.retangulo(a, a + 2, 6, 6, "G")
        g.por(a + 1, 2, alavanca)
    pecas(g, [("N", 5), ("u", 8), ("a", 12), ("Q", 13), ("T", 48), ("Q", 79), ("T", 100),
              ("Q", 126), ("u", 148), ("T", 151), ("Q", 174),
              ("T", 197), ("Q", 220), ("T", 245),
              ("Q", 270), ("u", 296), ("T", 301), ("P", 341, 11),
              ("u", 449), ("u", 599), ("P", 630, 11), ("P", 655, 10), ("P", 681, 11),
              ("u", 749), ("u", 896), ("K", 907, 11), ("M", 918),
              ("u", 1039), ("u", 1179), ("u", 1496), ("Q", 1501), ("u", 1639),
              ("u", 1783), ("u", 1929), ("u", 2079), ("S", 2090, 12)])
    pecas(g, [("C", 1703, 5), ("C", 208, 8), ("C", 440, 10), ("C", 1240, 11), ("C", 531, 13)])
    # drops over the obstacles of the opening, one every 2 columns
    for a, b, y in ((20, 26, 12), (32, 40, 12), (55, 59, 12), (69, 71, 12), (87, 91, 11),
                    (108, 116, 10), (134, 142, 9), (159, 165, 10), (205, 211, 8),
                    (228, 236, 10), (252, 262, 12), (277, 277, 12), (283, 293, 12)):
        g.linha_gotas(a, b, 2, y)
    # drop lines of the walking row
    for a, b, passo in ((308, 884, 6), (858, 893, 5), (903, 1491, 7), (994, 1036, 6),
                        (1088, 1136, 6), (1253, 1493, 5), (1508, 2084, 8), (1758, 2073, 7)):
        g.linha_gotas(a, b, passo, CHAO)
    # the unbroken row of 30 on the bridge
    g.linha_gotas(1708, 1737, 1, 5)
    return g


# ---------------------------------------------------------------------------
def mapa_1_2():
    fossos = [(117, 120), (334, 337), (496, 499), (701, 704), (847, 850), (972, 975),
              (1185, 1188), (1240, 1246), (1318, 1321), (1341, 1347), (1469, 1472),
              (1636, 1639), (1789, 1792), (1974, 1977), (2098, 2101), (2250, 2253)]
    g = nivel_longo(2305, fossos)
    blocos(g, [
        (36, 4, 3), (60, 2, 2),                                   # 1
        (205, 4, 3), (300, 5, 2),                                 # 2
        (365, 4, 3), (400, 5, 2),                                 # 3
        (545, 4, 3), (628, 3, 2),                                 # 4: fountain plinth
        (758, 4, 3), (785, 4, 4),                                 # 5
        (896, 4, 3), (943, 6, 2, "afundado"),                     # 6
        (1003, 6, 3, "afundado"), (1058, 4, 3), (1148, 4, 2),     # 7: checkpoint plinth
        (1210, 4, 3),                                             # 8
        (1261, 3, 2),                                             # 9: fountain plinth
        (1356, 3, 1, "afundado"), (1390, 4, 3),                   # 11
        (1494, 4, 3), (1523, 6, 3, "afundado"), (1583, 8, 2, "afundado"),  # 12
        (1677, 4, 3),                                             # 13
        (1860, 4, 3), (1941, 4, 2),                               # 14
        (1999, 4, 3), (2058, 3, 3),                               # 15: fountain plinth
        (2131, 4, 3),                                             # 16
    ])
    for c in (88, 250, 424, 668, 820, 917, 1097, 1279, 1417, 1552, 1762, 1909, 2036, 2207):
        g.degraus(c, CHAO)
    pecas(g, [("N", 5), ("d", 12), ("u", 19),
              ("W", 150), ("u", 163), ("u", 307), ("u", 451),
              ("u", 598), ("Q", 603), ("Z", 610), ("Z", 620), ("Z", 624), ("F", 629, 11), ("T", 638),
              ("u", 738), ("W", 796), ("u", 878), ("u", 1022), ("Q", 1141), ("K", 1149, 11), ("u", 1163),
              ("T", 1254), ("f", 1262, 11), ("u", 1303), ("W", 1366), ("u", 1448), ("u", 1598),
              ("Q", 1723), ("u", 1739), ("W", 1820), ("W", 1828), ("W", 1836), ("T", 1844), ("u", 1884),
              ("W", 1952), ("u", 2028), ("Q", 2051), ("f", 2059, 10), ("T", 2068), ("u", 2168),
              ("S", 2297, 12)])
    # crystals 0 to 4 in scan order
    pecas(g, [("C", 786, 7), ("C", 2059, 9), ("C", 62, 11), ("C", 1942, 11), ("C", 1357, 12)])
    g.linha_gotas(10, 586, 6, CHAO)
    g.linha_gotas(460, 595, 5, CHAO)
    for a, b in ((645, 771), (803, 1133), (1160, 1226), (1276, 1330), (1373, 1715),
                 (1730, 1808), (1851, 1929), (1959, 2031), (2075, 2285)):
        g.linha_gotas(a, b, 6, CHAO)
    return g


# ---------------------------------------------------------------------------
def mapa_1_3():
    """The tall level: 40 rows, ground rows 38 and 39 without a pit, walking row 37."""
    chao = 37
    g = Grade(2400, 40)
    g.chao((38, 39))
    blocos(g, [(70, 3, 3), (100, 4, 2), (200, 4, 3), (640, 13, 3), (1920, 6, 3), (1950, 6, 3)], base=chao)
    # ledges 2 to 6 of the climb float: rows 38 - 3k to 40 - 3k, one empty column between neighbours
    for k in range(2, 7):
        a = 654 + 15 * (k - 2)
        g.retangulo(a, a + 13, 38 - 3 * k, 40 - 3 * k, "X")
    pecas(g, [("N", 5, chao), ("f", 71, 34), ("j", 97, chao), ("L", 101, 35), ("s", 105, chao),
              ("E", 650, 34), ("K", 657, 31), ("Q", 662, 31), ("E", 665, 31),
              ("Q", 677, 28), ("E", 680, 28), ("E", 695, 25), ("E", 710, 22),
              ("S", 2392, 36)])
    pecas(g, [("C", 720, 19), ("C", 686, 25), ("C", 672, 28), ("C", 202, 34), ("C", 1952, 34)])
    for c in (13, 157, 299, 443, 583, 723, 865, 1005, 1145, 1285, 1425, 1565, 1705, 1849, 1989, 2133, 2277):
        g.por(c, chao, "u")
    for a, b, passo in ((10, 58, 6), (130, 178, 6), (230, 578, 6), (610, 634, 6), (750, 1744, 7),
                        (1810, 1894, 6), (1980, 2376, 6)):
        g.linha_gotas(a, b, passo, chao)
    return g


# ---------------------------------------------------------------------------
def mapa_1_4():
    fossos = [(262, 265), (469, 472), (608, 611), (737, 740), (902, 905), (1088, 1091),
              (1330, 1333), (1512, 1515), (1670, 1673), (1816, 1819), (1968, 1971), (2160, 2163)]
    g = nivel_longo(2205, fossos)
    blocos(g, [
        (38, 4, 3), (70, 3, 1), (87, 4, 2), (105, 4, 3), (123, 3, 2),    # 1: fountain plinth 123
        (191, 4, 3), (209, 4, 2), (227, 3, 1),
        (339, 4, 3),                                                       # 2
        (502, 4, 3),                                                       # 3
        (642, 4, 3), (665, 4, 3),                                          # 4: checkpoint plinth
        (762, 4, 3), (790, 4, 3),                                          # 5
        (948, 4, 3),                                                       # 6
        (1160, 4, 3), (1227, 2, 3), (1233, 2, 2), (1264, 4, 2),            # 7
        (1373, 4, 3),                                                      # 8
        (1584, 4, 3),                                                      # 9
        (1728, 4, 3), (1758, 4, 3),                                        # 10
        (1875, 4, 3), (1908, 4, 2), (1948, 4, 3),                          # 11
        (2037, 4, 3),                                                      # 12
    ])
    for c in (166, 387, 556, 702, 837, 1042, 1184, 1464, 1639, 1787, 1926, 2085):
        g.degraus(c, CHAO)
    pecas(g, [("N", 5), ("u", 13), ("Q", 80), ("T", 98), ("P", 106, 10), ("W", 116), ("f", 124, 11),
              ("Q", 133), ("u", 155), ("T", 184), ("W", 202), ("Q", 220), ("T", 237),
              ("u", 295), ("u", 439), ("W", 540), ("u", 579), ("T", 582),
              ("K", 644, 10), ("T", 692), ("u", 719), ("T", 822), ("u", 859), ("u", 999),
              ("u", 1139), ("H", 1212), ("Q", 1220), ("T", 1242), ("H", 1249), ("W", 1257),
              ("Q", 1275), ("u", 1279), ("H", 1282), ("T", 1290),
              ("u", 1420), ("u", 1564), ("W", 1611), ("u", 1705), ("u", 1849), ("u", 1993), ("u", 2137),
              ("Q", 2190), ("b", 2193), ("S", 2197, 12)])
    pecas(g, [("C", 193, 10), ("C", 764, 10), ("C", 1760, 10), ("C", 1266, 11), ("C", 1230, 13)])
    for a, b in ((10, 58), (140, 176), (244, 532)):
        g.linha_gotas(a, b, 6, CHAO)
    g.linha_gotas(547, 1135, 7, CHAO)
    g.linha_gotas(876, 1128, 6, CHAO)
    for a, b in ((1147, 1201), (1297, 1603), (1618, 2182)):
        g.linha_gotas(a, b, 6, CHAO)
    return g


# ---------------------------------------------------------------------------
# Level 2-1: the park. Pits of 4 columns but the seven bridged pits and the two
# open 8-column pits; the pits the design leaves unplaced are set so that the
# ground runs stay 7 to 85 columns long with a median of 30.
FOSSOS_2_1 = [
    (18, 21), (88, 91), (136, 143), (151, 158), (176, 179), (200, 203), (259, 267),
    (276, 279), (318, 321), (352, 355), (402, 405), (432, 435), (480, 483), (530, 533), (614, 617),
    (645, 656), (665, 668), (721, 736), (745, 748),
    (771, 774), (789, 796), (815, 818), (894, 897),
    (934, 937), (965, 974), (983, 986),
    (1060, 1063), (1085, 1088), (1115, 1118), (1132, 1135), (1180, 1183), (1200, 1203),
    (1260, 1263), (1320, 1323), (1365, 1368),
    (1429, 1440), (1473, 1476), (1484, 1487), (1506, 1517), (1548, 1551),
    (1580, 1583), (1620, 1623), (1645, 1648), (1690, 1693), (1730, 1733), (1760, 1763), (1830, 1833),
    (1913, 1916),
]

# drop lines of the walking row, stretch by stretch: (first, last), one drop every 6 columns.
# A line keeps its step over a 4-column pit; its start is chosen so that 25 of the
# 39 small pits get a floating drop; the line at 1360-1420 crosses the step block
# at 1386 (the one 12-column gap, 1384 to 1396).
GOTAS_2_1 = [(9, 33), (46, 58), (76, 112),
     (136, 136), (167, 191),
     (206, 218), (239, 245),
     (274, 286), (297, 303), (310, 364), (372, 384), (400, 448), (453, 459), (472, 502), (519, 573), (578, 590), (609, 615),
     (662, 680), (698, 704),
     (754, 778), (788, 800), (806, 836), (856, 856), (864, 876),
     (901, 907), (924, 954), (980, 998), (1007, 1031),
     (1053, 1095), (1101, 1137), (1154, 1214), (1220, 1232), (1248, 1332), (1360, 1420),
     (1461, 1491), (1538, 1544),
     (1560, 1566), (1574, 1598), (1615, 1657), (1668, 1710), (1719, 1797), (1806, 1848), (1862, 1922)]


def mapa_2_1():
    g = nivel_longo(1950, FOSSOS_2_1)
    blocos(g, [(c, 4, 3) for c in (38, 224, 368, 464, 602, 841, 878, 1001, 1097, 1215, 1353, 1569, 1662, 1802)])
    blocos(g, [(c, 4, 2) for c in (70, 627, 1532)])   # the fountain's block, the checkpoint plinth, crystal 4
    for c in (114, 289, 390, 508, 687, 914, 1035, 1143, 1237, 1386, 1603, 1711, 1853):
        g.degraus(c, CHAO)
    pecas(g, [("Q", c) for c in (62, 81, 252, 638, 871, 1377, 1499, 1933)])
    pecas(g, [("W", c) for c in (171, 620, 660, 802, 958, 1448, 1543)])
    pecas(g, [("T", c) for c in (144, 271, 575, 714, 889, 1422, 1525)])
    pecas(g, [("R", c) for c in (155, 263, 649, 725, 732, 968, 1433, 1510)])
    pecas(g, [("r", c) for c in (652, 729, 971, 1436, 1513)])
    pecas(g, [("u", c) for c in (13, 166, 306, 450, 591, 740, 884, 1024, 1168, 1312, 1452, 1595, 1739, 1883)])
    pecas(g, [("P", 978), ("z", 244), ("z", 861), ("c", 128), ("c", 781), ("w", 234), ("w", 851),
              ("f", 72, 11), ("N", 5), ("S", 1942, 12), ("K", 629, 11)])
    pecas(g, [("C", 729, 10), ("C", 880, 10), ("C", 1433, 10), ("C", 163, 11), ("C", 1534, 11)])
    pontes = [(a, b) for a, b in FOSSOS_2_1 if any(g.c[CHAO][x] in "Rr" for x in range(a, b + 1))]
    sobre_ponte = lambda x: any(a <= x <= b for a, b in pontes)
    for a, b in GOTAS_2_1:
        g.linha_gotas(a, b, 6, CHAO, pular=sobre_ponte)
    return g


# ---------------------------------------------------------------------------
def arena(chefe):
    g = Grade(90, 17)
    g.retangulo(0, 89, 0, 0, "X")
    g.retangulo(0, 0, 0, 16, "X")
    g.retangulo(89, 89, 0, 16, "X")
    g.retangulo(1, 88, 15, 16, "#")
    g.por(8, 14, "N")
    g.por(12, 14, "f")
    g.por(45, 14, chefe)
    return g


NIVEIS = {
    "mapa_1_1": mapa_1_1,
    "mapa_1_2": mapa_1_2,
    "mapa_1_3": mapa_1_3,
    "mapa_1_4": mapa_1_4,
    "mapa_1_5": lambda: arena("Y"),
    "mapa_2_1": mapa_2_1,
    "mapa_2_2": lambda: arena("O"),
}

import desafios  # noqa: E402  (the star challenges, on their own template)
NIVEIS.update(desafios.niveis(Grade))


def niveis_em_modulos():
    """The levels laid out in modules of their own: every nivel_*.py beside this
    script (see modelo_longo.py), by its ARQUIVO and its gerar()."""
    pasta = os.path.dirname(os.path.abspath(__file__))
    if pasta not in sys.path:
        sys.path.insert(0, pasta)
    niveis = {}
    for caminho in sorted(glob.glob(os.path.join(pasta, "nivel_*.py"))):
        modulo = importlib.import_module(os.path.splitext(os.path.basename(caminho))[0])
        niveis[modulo.ARQUIVO] = modulo.gerar
    return niveis


def main():
    NIVEIS.update(niveis_em_modulos())
    conferir = "--conferir" in sys.argv[1:]
    diferentes = []
    for nome, fazer in NIVEIS.items():
        g = fazer()
        texto = g.texto()
        cont = g.contagem()
        resumo = " ".join(f"{k}:{cont[k]}" for k in sorted(cont, key=lambda k: -cont[k]))
        print(f"{nome}: {g.h} x {g.w}  {resumo}")
        caminho = os.path.join(PASTA, nome + ".txt")
        if conferir:
            atual = open(caminho, encoding="utf-8").read() if os.path.exists(caminho) else None
            if atual != texto:
                diferentes.append(nome)
        else:
            with open(caminho, "w", encoding="utf-8", newline="\n") as f:
                f.write(texto)
    if diferentes:
        print("differs from the generator:", ", ".join(diferentes))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
