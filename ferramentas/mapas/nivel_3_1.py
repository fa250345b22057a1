"""Level 3-1, "Represa e Asas": the long-level template with three wide pits
crossed on buoys, a water current after the checkpoint, a trampoline on a wide
block that throws the player onto a high ledge, and the crystal ledge that
wants water carried from the fountain."""
from modelo_longo import NivelLongo

ARQUIVO = "mapa_3_1"


def gerar():
    g = NivelLongo(1830)
    for a in (119, 286, 488, 670, 823, 1056, 1225, 1317, 1531, 1755):
        g.fosso(a)
    g.fosso(151, 159)
    g.fosso(259, 274)
    g.fosso(1389, 1397)
    for x in (38, 194, 350, 529, 691, 916, 1099, 1246, 1338, 1371, 1627, 1786):
        g.bloco_alto(x)
    for x in (70, 627, 1412):            # the fountain's, the checkpoint's, crystal 4's
        g.bloco_baixo(x)
    for x in (98, 221, 398, 602, 778, 964, 1169, 1281, 1483, 1675):
        g.escada(x)
    g.bloco_alto(1189, largura=6)        # the trampoline block
    g.saliencia(723)                     # the crystal ledge, rows 6-7
    g.saliencia(1195, linhas=(4, 6))     # the high ledge right of the trampoline block

    g.pecas("u", (13, 166, 306, 450, 591, 731, 872, 1016, 1157, 1299, 1439, 1583, 1727))
    g.por("f", 72, 11)
    g.por("K", 629, 11)
    g.por("A", 645, 12)
    g.pecas("Q", (81, 252, 638, 736, 1271, 1405))
    g.pecas("T", (144, 575, 653, 1147, 1364, 1423))
    g.pecas("W", (171, 620, 716, 1208, 1382))
    g.pecas("B", (155, 263, 267, 270, 1393))
    g.por("J", 725, 13)
    g.por("J", 1191, 10)
    # crystals 0 to 4 in scan order
    for x, y in ((1197, 3), (725, 5), (1373, 10), (163, 11), (1414, 11)):
        g.por("C", x, y)

    for a, b, n in ((10, 58, 8), (88, 136, 8), (178, 244, 10), (279, 567, 45), (582, 612, 5),
                    (660, 708, 9), (743, 1139, 62), (1154, 1178, 4), (1215, 1263, 9),
                    (1278, 1356, 12), (1430, 1808, 59)):
        g.gotas(a, b, esperado=n)
    return g
