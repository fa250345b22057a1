"""The boss arenas 3-2, 4-2 and 6-2: the boss-arena template of worlds 1 and 2
(gerar_mapas.arena), with the world's boss glyph in column 45 of row 14.
Each arena has its nivel_<id>.py beside this file, which the generator picks up."""
from gerar_mapas import arena

CHEFES = {
    "mapa_3_2": "U",  # JauDoFundo
    "mapa_4_2": "4",  # Dinamo
    "mapa_6_2": "6",  # ReiDosUrubus
}


def gerar_arena(arquivo):
    return arena(CHEFES[arquivo])
