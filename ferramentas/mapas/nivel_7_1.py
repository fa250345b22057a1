"""Level 7-1, "A Linha de Ferro": the long-level template with three enemy
groups, nine mine carts, and the wide pit 1284-1293 whose only support is a
swaying wagon; the drop line widens to 8 columns from column 1633."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_7_1"


def gerar():
    g = NivelLongo(2200)
    for a in (197, 389, 553, 767, 959, 1108, 1341, 1533, 1688, 1912, 2104):
        g.fosso(a)
    g.fosso(1284, 1293)
    for x in (36, 245, 469, 630, 665, 815, 1034, 1166, 1209, 1389, 1602, 1769, 1960, 2167):
        g.bloco_alto(x)
    g.bloco_baixo(66)
    for x in (135, 341, 500, 692, 911, 1084, 1244, 1485, 1655, 1816, 2056):
        g.escada(x)

    g.pecas("u", (13, 153, 297, 441, 581, 723, 867, 1011, 1154, 1297, 1441, 1585, 1725, 1868, 2012, 2156))
    g.por("f", 72, 11)                   # over open ground: it stands on (72, 13)
    g.por("K", 590)
    g.por("y", 1289)
    g.pecas("H", (102, 605, 1136))
    g.pecas("Q", (80, 125, 613, 1144, 1626))
    g.pecas("W", (110, 598, 1064, 1177))
    g.pecas("T", (87, 95, 536, 578, 620, 641, 1151, 1159, 2185))
    # crystals 0 to 2 in scan order
    for x, y in ((632, 10), (1168, 10), (117, 11)):
        g.por("C", x, y)

    for a, b, passo, n in ((10, 58, 6, 9), (132, 528, 6, 62), (543, 573, 6, 6), (648, 1056, 6, 64),
                           (1071, 1125, 6, 9), (1184, 1280, 6, 15), (1294, 1618, 6, 52), (1633, 2177, 8, 63)):
        g.gotas(a, b, passo, esperado=n)
    return g
