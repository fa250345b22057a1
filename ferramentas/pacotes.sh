# Shared by ./jogar and ./testar: installs the Debian packages the build needs,
# only those that are missing.
PACOTES_BASE="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev libcurl4-openssl-dev"
# The fuzz targets (ferramentas/fuzz): clang with its libFuzzer.
PACOTES_FUZZ="clang libclang-rt-14-dev"
PACOTES_TESTE="libgtest-dev libgmock-dev libbenchmark-dev openssl $PACOTES_FUZZ"

instalar_pacotes() {
  local faltam=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${faltam[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${faltam[@]}" >/dev/null || {
      echo "error: apt-get could not install: ${faltam[*]}" >&2; exit 1; }
  else
    echo "error: missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${faltam[*]}" >&2
    exit 1
  fi
}
