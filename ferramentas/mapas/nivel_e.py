"""The star level E: a long, sparse run over flat ground on the long-level
template (modelo_longo.py). Two wide pits on three buoys each, one crystal
ledge with its trampoline, one high block, a water current, two mine carts
and a henchman; the rest is open ground with the drop line. The fountain at
column 72 is the level's only water. Three crystals, no checkpoint, no
billboards.
"""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_e"
COLUNAS = 2400


def gerar():
    g = NivelLongo(COLUNAS)
    # terrain: the two wide pits, the high block, the crystal ledge
    g.fosso(90, 101)
    g.fosso(1300, 1313)
    g.bloco_alto(1230)
    g.saliencia(698)
    # the buoys: a + 3 ... c - 3 in each pit
    g.pecas("B", (93, 96, 98, 1303, 1307, 1310))
    g.por("f", 72)
    g.por("J", 700)
    g.por("A", 620)
    g.pecas("T", (150, 1500))
    g.por("H", 200)
    # the crystals, in scan order: the ledge, over the first pit, on the block
    g.por("C", 700, 5)
    g.por("C", 100, 10)
    g.por("C", 1232, 10)
    # the drop line in six runs; the spacing becomes 8 after 1784
    g.gotas(10, 58, esperado=9)
    g.gotas(210, 588, esperado=64)
    g.gotas(605, 677, esperado=13)
    g.gotas(720, 1188, esperado=79)
    g.gotas(1520, 1784, esperado=45)
    g.gotas(1810, 2354, passo=8, esperado=69)
    return g
