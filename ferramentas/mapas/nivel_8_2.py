"""Level 8-2: the boss arena of every boss level, cell for cell, with
Barao Crisolito (glyph 8) in column 45 of row 14."""
from gerar_mapas import arena

ARQUIVO = "mapa_8_2"


def gerar():
    return arena("8")
