// Runs a fuzz target over files and folders of inputs, once each, the way
// the fuzzer replays its corpus: for builds without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Defined by the fuzz target linked with this main, so one program replays one target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv) {
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        fs::path p = argv[i];
        // Reads one level of the folder: subfolders are not entered. A path that is not a folder
        // is taken as it is and checked when opened.
        if (fs::is_directory(p)) {
            for (auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) entradas.push_back(e.path());
        } else {
            entradas.push_back(p);
        }
    }
    if (entradas.empty()) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    // directory_iterator gives no fixed order, so sorting makes two runs over the same inputs go
    // the same way.
    std::sort(entradas.begin(), entradas.end());
    for (const fs::path& p : entradas) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", p.c_str());
            return 1;
        }
        std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A target that aborts ends the process here, so the count below is printed only when the
        // inputs got through.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(texto.data()), texto.size());
    }
    std::printf("%zu inputs replayed\n", entradas.size());
    return 0;
}
