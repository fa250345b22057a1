"""Level 4-1, "As Quedas": the long-level template with the mount Antonia
and five breakable rocks; 4-column pits only, the fountain on a low block at
column 60 and the checkpoint early, on the low block at column 204."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_4_1"


def gerar():
    g = NivelLongo(2259)
    for a in (173, 341, 512, 771, 963, 1123, 1344, 1536, 1683, 1821, 2061, 2212):
        g.fosso(a)
    for x in (33, 239, 389, 564, 676, 819, 1039, 1174, 1204, 1392, 1610, 1704, 1917, 2109):
        g.bloco_alto(x)
    for x in (60, 204):                  # the fountain's, the checkpoint's
        g.bloco_baixo(x)
    for x in (132, 266, 475, 640, 915, 1066, 1227, 1488, 1635, 1773, 1965, 2185):
        g.escada(x)

    g.pecas("u", (13, 156, 297, 441, 582, 727, 871, 1015, 1156, 1300, 1444, 1588, 1729, 1873, 2017, 2161))
    g.por("f", 62, 11)
    g.por("K", 206, 11)
    g.por("I", 78)
    g.pecas("D", (93, 606, 610, 694, 1261))
    g.pecas("Q", (71, 116, 554, 669, 717, 1185, 1284))
    g.pecas("W", (101, 215, 618, 702, 1167, 1269, 2244))
    g.pecas("T", (86, 197, 599, 687, 1098, 1254, 1665))
    # crystals 0 to 4 in scan order
    for x, y in ((678, 10), (1176, 10), (709, 11), (1276, 11), (108, 13)):
        g.por("C", x, y)

    for a, b, n in ((10, 46, 6), (123, 189, 11), (222, 546, 51), (561, 591, 5), (625, 661, 6),
                    (724, 1090, 56), (1105, 1159, 10), (1192, 1246, 7), (1291, 1657, 58), (1672, 2236, 88)):
        g.gotas(a, b, esperado=n)
    return g
