"""Level 3-2: a boss arena (see arenas_3_4_6.py)."""
from arenas_3_4_6 import gerar_arena

ARQUIVO = "mapa_3_2"


def gerar():
    return gerar_arena(ARQUIVO)
