# Turns every scripts/mapas/*.txt into a C++ string constant, so a level grid
# stays a plain text file that any tool can read and diff.
file(GLOB arquivos ${PASTA}/*.txt)
list(SORT arquivos)
set(conteudo "// Generated from scripts/mapas/*.txt. Do not edit.\n")
foreach(arquivo ${arquivos})
  get_filename_component(nome ${arquivo} NAME_WE)
  file(READ ${arquivo} texto)
  string(APPEND conteudo "extern const char* const MAPA_TXT_${nome};\n")
  string(APPEND conteudo "const char* const MAPA_TXT_${nome} = R\"vapreira_mapa(${texto})vapreira_mapa\";\n")
endforeach()
file(WRITE ${SAIDA}.tmp "${conteudo}")
file(COPY_FILE ${SAIDA}.tmp ${SAIDA} ONLY_IF_DIFFERENT)
