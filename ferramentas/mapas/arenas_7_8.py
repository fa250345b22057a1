"""The boss arenas of worlds 7 and 8, read by gerar_mapas.py.

Both are the boss arena of every boss level, cell for cell, with their own boss
in column 45 of row 14: the engine number 13 (glyph 7) and Barao Crisolito
(glyph 8).
"""


def niveis(arena):
    """The grids of 7-2 and 8-2, given the generator's boss arena."""
    return {
        "mapa_7_2": lambda: arena("7"),
        "mapa_8_2": lambda: arena("8"),
    }
