"""The long-level template shared by the first levels of worlds 3 to 8 and the
star level: 16 rows of one width, the ground band on rows 14 and 15, the
walking row 13, the player start at (5, 13) and the level exit at
(width - 8, 12) with plain ground under it and after it.

A level module (nivel_<id>.py beside this file) lays its level out on it and
is picked up by gerar_mapas.py by itself. It defines:

    ARQUIVO = "mapa_3_1"          # the grid file scripts/mapas/<ARQUIVO>.txt
    def gerar():                  # returns the laid-out grid
        g = NivelLongo(1830)
        ...
        return g

The grid's operations, all in cells (column x, row y, both from 0):

    NivelLongo(colunas)          ground band, 'N' at (5, 13), 'S' at (colunas - 8, 12)
    fosso(a, c=None)             a pit over columns a..c (a 4-column pit when c is left out)
    bloco_alto(x0, largura=4)    X on rows 11-13 over the ground band
    bloco_baixo(x0, largura=4)   X on rows 12-13
    escada(x0)                   a low block at x0, a high block at x0 + 4
    saliencia(x0, linhas=(6, 7), largura=6)   a free-standing ledge
    bloco(x0, x1, y0, y1)        any other rectangle of X
    por(glifo, x, y=13)          one piece; pecas(glifo, colunas, y=13) several
    gotas(a, b, passo=6, esperado=None)
                                 a run of the drop line on row 13: one drop on a
                                 and on every `passo`-th column after it up to b;
                                 a rhythm point on a block stays empty, one over
                                 a pit keeps its drop; `esperado` checks the count
    texto(), contagem()          the grid file's text, the glyph counts

Every operation refuses (SystemExit, naming the cell) to put something on a
cell that already holds something else, so a mistyped column shows at once.
Pieces go in before the drop runs: a rhythm point on a piece is a mistake.
"""
from collections import Counter

LINHAS = 16
ANDAR = 13            # the walking row, right above the ground band
CHAO = (14, 15)       # the ground band
INICIO = (5, ANDAR)
SAIDA_ANTES_DO_FIM = 8
LARGURA_FOSSO = 4
LARGURA_BLOCO = 4
LARGURA_SALIENCIA = 6


class NivelLongo:
    def __init__(self, colunas):
        self.w = colunas
        self.h = LINHAS
        self.c = [["."] * colunas for _ in range(LINHAS)]
        for y in CHAO:
            for x in range(colunas):
                self.c[y][x] = "#"
        self.por("N", *INICIO)
        self.por("S", colunas - SAIDA_ANTES_DO_FIM, ANDAR - 1)

    # terrain -------------------------------------------------------------
    def fosso(self, a, c=None):
        """A pit: columns a..c open from the top of the grid to the bottom."""
        if c is None:
            c = a + LARGURA_FOSSO - 1
        for x in range(a, c + 1):
            for y in range(self.h):
                if y in CHAO:
                    self.c[y][x] = "."
                elif self.c[y][x] != ".":
                    raise SystemExit(f"pit {a}-{c}: cell ({x}, {y}) holds '{self.c[y][x]}'")

    def bloco(self, x0, x1, y0, y1):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.por("X", x, y)

    def bloco_alto(self, x0, largura=LARGURA_BLOCO):
        self._sobre_o_chao(x0, largura)
        self.bloco(x0, x0 + largura - 1, 11, ANDAR)

    def bloco_baixo(self, x0, largura=LARGURA_BLOCO):
        self._sobre_o_chao(x0, largura)
        self.bloco(x0, x0 + largura - 1, 12, ANDAR)

    def escada(self, x0):
        self.bloco_baixo(x0)
        self.bloco_alto(x0 + LARGURA_BLOCO)

    def saliencia(self, x0, linhas=(6, 7), largura=LARGURA_SALIENCIA):
        self.bloco(x0, x0 + largura - 1, linhas[0], linhas[1])

    def _sobre_o_chao(self, x0, largura):
        for x in range(x0, x0 + largura):
            if self.c[CHAO[0]][x] != "#":
                raise SystemExit(f"block at {x0}: column {x} stands over a pit")

    # pieces --------------------------------------------------------------
    def por(self, glifo, x, y=ANDAR):
        if self.c[y][x] != ".":
            raise SystemExit(f"cell ({x}, {y}) already holds '{self.c[y][x]}', cannot put '{glifo}'")
        self.c[y][x] = glifo

    def pecas(self, glifo, colunas, y=ANDAR):
        for x in colunas:
            self.por(glifo, x, y)

    def gotas(self, a, b, passo=6, esperado=None):
        postas = 0
        for x in range(a, b + 1, passo):
            g = self.c[ANDAR][x]
            if g == "X":
                continue
            if g != ".":
                raise SystemExit(f"drop run {a}-{b}: rhythm point ({x}, {ANDAR}) holds '{g}'")
            self.c[ANDAR][x] = "o"
            postas += 1
        if esperado is not None and postas != esperado:
            raise SystemExit(f"drop run {a}-{b}: {postas} drops, the layout says {esperado}")
        return postas

    # output --------------------------------------------------------------
    def texto(self):
        return "".join("".join(linha) + "\n" for linha in self.c)

    def contagem(self):
        return Counter(g for linha in self.c for g in linha)
