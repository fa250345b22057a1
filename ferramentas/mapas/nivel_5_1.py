"""Level 5-1, "Recanto dos Amores": the level of the water puzzles. A petal
wind blows against the player at the fountain; four wide pits are crossed on a
lotus pad and buoys; three valves make a valve fountain gush, which shows a
hidden bridge over a fifth; a steam burst lifts her onto the crystal ledge and,
near the end, over a double gate that no lever opens (the level has no Pipoca)."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_5_1"


def gerar():
    g = NivelLongo(2273)
    for a in (121, 288, 490, 708, 921, 1072, 1224, 1414, 1636, 1792, 1993, 2208):
        g.fosso(a)
    for a, c in ((153, 161), (261, 276), (647, 658), (1306, 1319), (1506, 1515)):
        g.fosso(a, c)
    for x in (36, 196, 352, 531, 777, 969, 1130, 1186, 1263, 1543, 1665, 1837, 2089, 2231):
        g.bloco_alto(x)
    for x in (66, 629):
        g.bloco_baixo(x)
    for x in (100, 223, 400, 604, 825, 1045, 1171, 1367, 1574, 1721, 1945, 2137):
        g.escada(x)
    g.saliencia(688)                     # the crystal ledge, rows 6-7, over the trampoline

    g.pecas("u", (13, 168, 308, 452, 593, 733, 877, 1021, 1163, 1324, 1465, 1610, 1750, 1901, 2045, 2189))
    # the fountain and the petal wind blowing back onto it
    g.por("f", 72, 11)
    g.por("p", 75, 12)
    # the wide pits and what carries the player across
    g.por("l", 157)
    g.pecas("B", (265, 269, 272, 651, 654, 1310, 1315))
    g.por("J", 690)
    # the valves, their fountain and the bridge it shows
    g.pecas("Z", (1476, 1480, 1484))
    g.por("F", 1491)
    g.por("h", 1510)
    # the lever, the plate and the double gate
    g.por("v", 1886)
    g.por("x", 1890)
    g.por("g", 1894)
    g.pecas("Q", (83, 254, 640, 1104))
    g.pecas("T", (146, 577, 666, 1699))
    g.pecas("W", (173, 622, 681, 2258))
    # crystals 0 to 4 in scan order
    for x, y in ((690, 5), (673, 10), (1188, 10), (1510, 10), (165, 11)):
        g.por("C", x, y)

    for a, b, n in ((10, 58, 9), (90, 138, 8), (180, 246, 10), (281, 569, 45), (584, 614, 5),
                    (700, 1096, 62)):
        g.gotas(a, b, 6, esperado=n)
    g.gotas(1111, 1328, 7, esperado=28)
    # the pairs: a drop on each rhythm point and one in the column after it
    g.gotas(1335, 1406, 7, esperado=10)
    g.gotas(1336, 1406, 7, esperado=10)
    for a, b, n in ((1413, 1469, 9), (1492, 1499, 2), (1516, 1691, 24)):
        g.gotas(a, b, 7, esperado=n)
    # the plate takes the rhythm point 1890
    g.gotas(1706, 1882, 8, esperado=22)
    g.gotas(1898, 2250, 8, esperado=41)
    return g
