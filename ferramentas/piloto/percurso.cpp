/*
 * Converts a route between its file text and a Percurso. ler goes through the comment lines
 * itself, then gives the same text to Roteiro::ler for the commands, and last refuses a route with
 * no scene or one that places the player. texto writes the forms that ler accepts, so the two must
 * change together.
 */
#include "ferramentas/piloto/percurso.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {
std::string aparar(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Takes digits only, so a sign or a blank fails. The limit of 12 digits keeps std::stol within a
// 64-bit long, and out is untouched on failure.
bool inteiro(const std::string& t, long& out) {
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 12) return false;
    out = std::stol(t);
    return true;
}

// The whole token must be a number: "12.5" passes, "12.5px" does not. Unlike inteiro, it writes
// out even when it fails.
bool real(const std::string& t, double& out) {
    char* fim = nullptr;
    out = std::strtod(t.c_str(), &fim);
    return !t.empty() && fim && *fim == '\0';
}

std::string numero(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}
}  // namespace

// out is reset first, so nothing of an earlier route survives; after a failure it may hold the
// lines read up to the error. A repeated 'semente:' replaces the earlier one, while 'cristais' and
// 'marco' lines add up.
bool Percurso::ler(const std::string& texto, Percurso& out, std::string& erro) {
    out = Percurso{};
    std::istringstream in(texto);
    std::string linha;
    int n = 0;
    while (std::getline(in, linha)) {
        ++n;
        std::string l = aparar(linha);
        // Command lines are left for Roteiro::ler below. Header lines are accepted anywhere in the
        // text, even between commands.
        if (l.rfind("#", 0) != 0) continue;
        l = aparar(l.substr(1));
        size_t dois_pontos = l.find(':');
        std::string chave = dois_pontos == std::string::npos ? "" : l.substr(0, dois_pontos);
        std::string valor = dois_pontos == std::string::npos ? "" : aparar(l.substr(dois_pontos + 1));
        auto falha = [&](const std::string& m) {
            erro = "line " + std::to_string(n) + ": " + m;
            return false;
        };
        std::istringstream vs(valor);
        if (chave == "cena") {
            if (valor.empty()) return falha("'cena:' names no scene");
            out.cena = valor;
        } else if (chave == "semente") {
            if (!ler_semente(valor, out.semente)) return falha("'semente:' wants a number from 0 to 2^64 - 1");
        } else if (chave == "espera") {
            std::string o;
            vs >> o;
            if (o == "concluida") {
                out.espera_concluida = true;
            } else if (o == "sem_dano") {
                out.sem_dano = true;
            } else if (o == "cristais") {
                std::string t;
                long i = 0;
                while (vs >> t) {
                    if (!inteiro(t, i) || i > 4) return falha("crystal '" + t + "' is not 0 to 4");
                    out.espera_cristais.push_back(static_cast<int>(i));
                }
                if (out.espera_cristais.empty()) return falha("'cristais' lists no crystal");
            } else if (o == "vidas") {
                std::string op, t;
                long v = 0;
                vs >> op >> t;
                // The operator and the number are separate words: 'vidas >= 2' reads, 'vidas >=2'
                // is refused.
                if (op != ">=" || !inteiro(t, v)) return falha("write 'vidas >= N'");
                out.vidas_minimas = static_cast<int>(v);
            } else {
                return falha("unknown claim '" + o + "' (concluida, cristais, vidas, sem_dano)");
            }
        } else if (chave == "quadros") {
            if (!inteiro(valor, out.quadros)) return falha("'quadros:' wants a frame count");
        } else if (chave == "marco") {
            std::string q, x, y;
            vs >> q >> x >> y;
            Marco m{};
            if (!inteiro(q, m.quadro) || !real(x, m.x) || !real(y, m.y)) return falha("write 'marco: quadro x y'");
            out.marcos.push_back(m);
        } else if (!chave.empty() && chave.find(' ') == std::string::npos) {
            // A one-word key that is not known is taken for a typing error, such as 'sement:'.
            // Prose with a space before its colon, or with no colon, is kept as a note.
            return falha("unknown header key '" + chave + "' (cena, semente, espera, quadros, marco)");
        } else if (!l.empty()) {
            out.notas.push_back(l);
        }
    }
    if (!Roteiro::ler(texto, out.roteiro, erro)) return false;
    if (out.cena.empty()) {
        erro = "no '# cena:' line";
        return false;
    }
    if (out.roteiro.move_a_vezo()) {
        erro = "a route plays input actions only; 'levar' places the player by hand";
        return false;
    }
    return true;
}

std::string Percurso::texto() const {
    std::ostringstream o;
    o << "# cena: " << cena << "\n";
    o << "# semente: " << semente << "\n";
    for (const std::string& nota : notas) o << "# " << nota << "\n";
    if (espera_concluida) o << "# espera: concluida\n";
    if (!espera_cristais.empty()) {
        o << "# espera: cristais";
        for (int c : espera_cristais) o << " " << c;
        o << "\n";
    }
    // Claims still at their defaults get no line, so reading the text back leaves them unclaimed;
    // a minimum of 0 is a real claim and is written.
    if (vidas_minimas >= 0) o << "# espera: vidas >= " << vidas_minimas << "\n";
    if (sem_dano) o << "# espera: sem_dano\n";
    if (quadros >= 0) o << "# quadros: " << quadros << "\n";
    for (const Marco& m : marcos) o << "# marco: " << m.quadro << " " << numero(m.x) << " " << numero(m.y) << "\n";
    for (const Roteiro::Comando& c : roteiro.comandos) {
        o << c.quadro << "q " << c.verbo;
        if (!c.acao.empty()) o << " " << c.acao;
        o << "\n";
    }
    return o.str();
}

bool Percurso::ler_semente(const std::string& texto, uint64_t& out) {
    // 2^64 - 1 has 20 digits, hence the size limit. Checking for digits first matters because
    // strtoull would accept "-1" and wrap it round.
    if (texto.empty() || texto.size() > 20 || texto.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno only on failure, so an old ERANGE must be cleared. 18446744073709551616
    // also has 20 digits and is caught by this test alone.
    errno = 0;
    char* fim = nullptr;
    const unsigned long long v = std::strtoull(texto.c_str(), &fim, 10);
    if (errno == ERANGE || !fim || *fim != '\0') return false;
    out = static_cast<uint64_t>(v);
    return true;
}

// With no 'quadros:' line and a last command at frame 500, the replay may run for 1100 frames.
long Percurso::limite() const { return quadros >= 0 ? quadros : roteiro.ultimo_quadro() + MARGEM_QUADROS; }
