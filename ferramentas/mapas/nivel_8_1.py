"""Level 8-1, "Morro do Ferro": the whole level is played ahead of a rising
magma that sets off behind the player at once. Two towers and a wide block
carry crystals and the checkpoint near the start; a dark zone with a battery
pickup lies past the middle; the last stretch holds an air duct, an iron
fountain, an iron wall and a crumbling floor over a pit."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_8_1"


def torre(g, x0, largura_topo):
    """A stepped block: a 4-column high step, then a part up to row 8."""
    g.bloco_alto(x0)
    g.bloco(x0 + 4, x0 + 3 + largura_topo, 8, 13)


def gerar():
    g = NivelLongo(2350)
    for a in (201, 393, 613, 823, 1063, 1222, 1370, 1533, 1679, 1834, 2038, 2169, 2210):
        g.fosso(a)
    for x in (39, 80, 249, 489, 646, 686, 710, 919, 1111, 1261, 1406, 1500, 1558, 1748, 1915, 2080, 2252):
        g.bloco_alto(x)
    for x in (135, 345, 537, 775, 967, 1171, 1312, 1466, 1631, 1801, 1962, 2132, 2313):
        g.escada(x)
    g.bloco_alto(116, largura=6)         # the wide block with the checkpoint
    torre(g, 96, 4)
    torre(g, 662, 6)

    g.pecas("u", (13, 157, 301, 445, 589, 731, 875, 1019, 1163, 1304, 1446, 1587, 1731, 1871, 2014,
                  2158, 2298))
    g.por("m", 1)
    g.por("f", 72)
    g.por("K", 118, 10)
    g.por("e", 1328)
    g.por("i", 1338)
    g.por("q", 2069, 12)
    g.por("w", 2099)
    g.por("z", 2114)
    g.por("k", 2171)
    g.pecas("Q", (594, 697, 1511))
    g.pecas("W", (679, 1493, 2335))
    g.pecas("T", (639, 1186, 1772))
    # crystals 0 to 3 in scan order
    for x, y in ((102, 7), (82, 10), (648, 10), (1502, 10)):
        g.por("C", x, y)

    for a, b, n in ((10, 58, 8), (130, 586, 69), (601, 631, 6), (704, 1166, 71), (1193, 1325, 21),
                    (1329, 1485, 24), (1518, 1764, 39)):
        g.gotas(a, b, 6, esperado=n)
    for a, b, n in ((1779, 2067, 34), (2079, 2095, 3), (2100, 2108, 2), (2115, 2163, 6), (2175, 2327, 18)):
        g.gotas(a, b, 8, esperado=n)
    return g
