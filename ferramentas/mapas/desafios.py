"""The thirteen star challenges ("Selo 1" to "Selo 13") on their one template.

Every challenge is 16 rows: rows 14 and 15 are ground but for the pits, the
player starts at (3, 13), the exit stands at (width - 6, 12) with five more
columns of ground after it. A challenge has at most one high block (4 columns
on rows 11-13, its crystal on row 10 above its third column) and up to two
pits of 5n + 4 columns, each with n platforms on row 13 at the pit's first
column + 4 + 5k. Creatures and fountains stand on row 13, push zones on
row 12, drops on row 13, all over ground.

Each challenge below is written as its design sheet: width, block, pits with
their platform kind, pieces, ground crystal and the drop columns. gerar_mapas.py
writes them to scripts/mapas/mapa_e_01.txt ... mapa_e_13.txt.
"""

LINHAS = 16
ANDAR = 13            # the walking row
LINHA_ZONA = 12       # push zones
LINHA_BLOCO = (11, 13)
LINHA_CRISTAL_BLOCO = 10
INICIO = 3
RECUO_SAIDA = 6       # the exit stands this many columns before the width

# Platform kinds of a pit: every platform the same, or the light platforms
# alternating lit-first and delayed.
PLATAFORMAS = {"B": "BBBB", "l": "llll", "R": "RrRr"}


def desafio(colunas, gotas, bloco=None, fossos=(), pecas=(), cristal_chao=None):
    """fossos: (first column, last column, kind 'B' | 'l' | 'R');
    pecas: (glyph, column) on the walking row, push zones ('A', 'p') on row 12."""
    return dict(colunas=colunas, gotas=gotas, bloco=bloco, fossos=fossos, pecas=pecas, cristal_chao=cristal_chao)


DESAFIOS = {
    "E01": desafio(80, [4, 10, 18, 24, 40, 46, 53, 59, 66], bloco=14, fossos=[(26, 39, "B")],
                   pecas=[("Q", 50)], cristal_chao=64),
    "E02": desafio(80, [4, 10, 26, 32, 39, 45, 53, 62, 68], bloco=49, fossos=[(12, 25, "l")],
                   pecas=[("T", 36)], cristal_chao=60),
    "E03": desafio(86, [4, 10, 15, 21, 28, 34, 57, 63, 70, 76], fossos=[(38, 56, "B")],
                   pecas=[("f", 13), ("W", 25), ("H", 67)]),
    "E04": desafio(96, [4, 10, 26, 37, 47, 53, 69, 75, 82], bloco=43, fossos=[(12, 25, "R"), (55, 68, "B")],
                   pecas=[("Q", 34)], cristal_chao=80),
    "E05": desafio(67, [4, 10, 17, 28, 39, 45, 51, 57], bloco=47,
                   pecas=[("f", 15), ("W", 25), ("W", 36)]),
    "E06": desafio(86, [4, 10, 19, 25, 46, 52, 59, 70, 76], fossos=[(27, 45, "l")],
                   pecas=[("A", 15), ("Q", 56), ("T", 67)]),
    "E07": desafio(89, [7, 32, 43, 53, 64, 70, 75], bloco=49, fossos=[(13, 31, "B")],
                   pecas=[("f", 5), ("H", 40), ("W", 61)], cristal_chao=73),
    "E08": desafio(87, [4, 10, 16, 36, 47, 60, 66, 73], bloco=12, fossos=[(22, 35, "l")],
                   pecas=[("T", 44), ("p", 56)], cristal_chao=71),
    "E09": desafio(89, [4, 10, 31, 42, 53, 73, 79], fossos=[(12, 30, "R"), (59, 72, "B")],
                   pecas=[("Q", 39), ("H", 50)]),
    "E10": desafio(83, [7, 13, 19, 26, 37, 47, 58, 64, 69], bloco=43,
                   pecas=[("f", 5), ("W", 23), ("W", 34), ("T", 55)], cristal_chao=67),
    "E11": desafio(98, [4, 10, 19, 39, 59, 65, 72, 82, 88], bloco=78, fossos=[(25, 38, "R"), (45, 58, "l")],
                   pecas=[("A", 15), ("H", 69)]),
    "E12": desafio(95, [7, 37, 48, 59, 70, 76, 81], fossos=[(13, 36, "B")],
                   pecas=[("f", 5), ("Q", 45), ("W", 56), ("T", 67)], cristal_chao=79),
    "E13": desafio(104, [4, 14, 23, 34, 59, 70, 81, 90], bloco=10, fossos=[(40, 58, "B")],
                   pecas=[("f", 21), ("W", 31), ("H", 67), ("Q", 78)], cristal_chao=88),
}


def montar(Grade, d):
    w = d["colunas"]
    g = Grade(w, LINHAS)
    g.chao((14, 15))
    for a, b, tipo in d["fossos"]:
        largura = b - a + 1
        n, resto = divmod(largura - 4, 5)
        if resto or n not in (2, 3, 4):
            raise SystemExit(f"pit {a}-{b}: {largura} columns is not 5n + 4 with n = 2, 3 or 4")
        g.fosso(a, b)
        for k in range(n):
            g.por(a + 4 + 5 * k, ANDAR, PLATAFORMAS[tipo][k])
    if d["bloco"] is not None:
        c = d["bloco"]
        g.retangulo(c, c + 3, LINHA_BLOCO[0], LINHA_BLOCO[1], "X")
        g.por(c + 2, LINHA_CRISTAL_BLOCO, "C")
    g.por(INICIO, ANDAR, "N")
    g.por(w - RECUO_SAIDA, ANDAR - 1, "S")
    for glifo, x in d["pecas"]:
        g.por(x, LINHA_ZONA if glifo in "Ap" else ANDAR, glifo)
    if d["cristal_chao"] is not None:
        g.por(d["cristal_chao"], ANDAR, "C")
    for x in d["gotas"]:
        g.por(x, ANDAR, "o")
    return g


def niveis(Grade):
    """The generator's table entries: file name -> maker."""
    return {"mapa_e_" + i[1:]: (lambda d=d: montar(Grade, d)) for i, d in DESAFIOS.items()}
