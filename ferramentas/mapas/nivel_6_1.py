"""Level 6-1, "Serra de São Domingos": two cable cars swaying over a pit near
the start, three buoys, and a balloon stone that lifts the player to the top of
a tall column; Pipoca joins her right after the start, with no lever to pull in
the whole level."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_6_1"


def gerar():
    g = NivelLongo(2218)
    for a in (198, 353, 518, 766, 949, 1192, 1378, 1590, 1684, 1898, 2090):
        g.fosso(a)
    for a, c in ((87, 100), (676, 691), (1128, 1139)):
        g.fosso(a, c)
    for x in (39, 246, 418, 594, 811, 1031, 1110, 1238, 1472, 1615, 1754, 1946, 2159):
        g.bloco_alto(x)
    for x in (66, 394):
        g.bloco_baixo(x)
    for x in (127, 324, 477, 639, 903, 1065, 1332, 1518, 1662, 1802, 2042, 2179):
        g.escada(x)
    g.bloco(1140, 1145, 8, 13)           # the tall column, its top 96 px above the ground
    g.saliencia(711)                     # the crystal ledge, rows 6-7, over the trampoline

    g.pecas("u", (13, 154, 298, 439, 580, 720, 860, 1000, 1149, 1289, 1429, 1569, 1710, 1854, 1998, 2142))
    g.por("M", 20)
    g.por("f", 72, 11)
    g.por("K", 616)
    g.pecas("t", (91, 96))
    g.pecas("B", (680, 684, 687))
    g.por("n", 1134)
    g.por("J", 713)
    g.pecas("W", (387, 669, 1103, 2203))
    g.pecas("Q", (80, 405, 704, 1121))
    g.pecas("T", (108, 564, 724, 1644))
    # crystals 0 to 3 in scan order
    for x, y in ((713, 5), (97, 10), (696, 10), (1112, 10)):
        g.por("C", x, y)

    for a, b, n in ((10, 58, 8), (115, 379, 40), (412, 556, 22), (571, 661, 14)):
        g.gotas(a, b, 6, esperado=n)
    for a, b, n in ((731, 1095, 50), (1146, 1636, 67)):
        g.gotas(a, b, 7, esperado=n)
    g.gotas(1651, 2195, 8, esperado=63)
    return g
