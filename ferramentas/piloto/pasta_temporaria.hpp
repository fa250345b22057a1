#pragma once
// PastaTemporaria: a new empty folder under the system's temporary folder,
// "<prefixo>_XXXXXX" (made exclusively, so two runs never share one),
// removed with all it holds when it goes. The tools run the game on one of
// these unless told a data folder, so no run reads or writes a player's save.
#include <string>

class PastaTemporaria {
public:
    explicit PastaTemporaria(const std::string& prefixo);
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    // The folder; empty when it could not be made.
    const std::string& caminho() const { return _caminho; }

private:
    std::string _caminho;
};
