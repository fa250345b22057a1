"""Level 7-2: the boss arena of every boss level, cell for cell, with
the engine number 13 (glyph 7) in column 45 of row 14."""
from gerar_mapas import arena

ARQUIVO = "mapa_7_2"


def gerar():
    return arena("7")
