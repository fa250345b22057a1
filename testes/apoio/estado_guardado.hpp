#pragma once
// Guards for what a test changes of the process's own state: the scene
// table, the per-user data folder, an environment variable, the art root and
// its loaded pictures, the log capture, the game's shared random numbers.
// Each one keeps what it found when it is made and puts it back when it
// goes, so a test that stops half-way (a failed ASSERT) leaves nothing
// behind either. A fixture holds them as members declared before what uses
// them (members go in reverse order); a test without a fixture holds them as
// locals.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cenas/cena_inicial.hpp"
#include "ferramentas/piloto/pasta_temporaria.hpp"
#include "motor/core/log.hpp"
#include "motor/core/random.hpp"
#include "motor/core/scenes.hpp"
#include "motor/platform/files.hpp"
#include "motor/platform/web.hpp"
#include "motor/render/texture_cache.hpp"
#include "scripts/controles_toque.hpp"

namespace apoio {

// "<suite>_<test>" of the test now running, for the names of its folders.
inline std::string nome_do_teste() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "fora_de_teste";
    return std::string(info->test_suite_name()) + "_" + info->name();
}

class Guarda {
public:
    Guarda() = default;
    Guarda(const Guarda&) = delete;
    Guarda& operator=(const Guarda&) = delete;
};

// The scene table: stand-in scenes registered meanwhile go, and the scenes
// they replaced come back. The game's own scenes are registered first (as the
// game does once at start-up), so they are part of what comes back.
class CenasGuardadas : Guarda {
public:
    CenasGuardadas() {
        cenas::registrar_cenas();
        _antes = motor::Scenes::snapshot();
    }
    ~CenasGuardadas() { motor::Scenes::restore(std::move(_antes)); }

private:
    motor::Scenes::Table _antes;
};

// The per-user data folder set to `pasta`; the folder set before comes back.
class DadosEm : Guarda {
public:
    explicit DadosEm(const std::string& pasta) : _antes(motor::user_data_dir_override()) {
        motor::set_user_data_dir(pasta);
    }
    ~DadosEm() { motor::set_user_data_dir(_antes); }

private:
    std::string _antes;
};

// A fresh empty per-user data folder of the test's own
// ("vapreira_<nome>_XXXXXX" in the temporary folder, removed at the end): no
// test reads or writes a player's save. Should the folder not be made, the
// data folder is one that cannot be (under /dev/null), never SDL's.
class DadosTemporarios : Guarda {
public:
    explicit DadosTemporarios(const std::string& nome)
        : _pasta("vapreira_" + nome), _dados(_pasta.caminho().empty() ? "/dev/null/vapreira" : _pasta.caminho()) {}
    // Empty when the folder could not be made.
    std::filesystem::path caminho() const { return _pasta.caminho(); }

private:
    PastaTemporaria _pasta;
    DadosEm _dados;
};

// An environment variable set to `valor` (or unset with nullopt); its value
// before, or its absence, comes back.
class AmbienteGuardado : Guarda {
public:
    AmbienteGuardado(std::string nome, std::optional<std::string> valor) : _nome(std::move(nome)) {
        if (const char* v = ::getenv(_nome.c_str())) _antes = v;
        _por(valor);
    }
    ~AmbienteGuardado() { _por(_antes); }

private:
    void _por(const std::optional<std::string>& v) {
        if (v)
            ::setenv(_nome.c_str(), v->c_str(), 1);
        else
            ::unsetenv(_nome.c_str());
    }
    std::string _nome;
    std::optional<std::string> _antes;
};

// The art root set to `raiz` (empty: the default) with no picture loaded;
// at the end the root set before comes back and the pictures loaded from
// this one are forgotten.
class ArteGuardada : Guarda {
public:
    explicit ArteGuardada(const std::string& raiz) : _antes(motor::TextureCache::art_root_override()) {
        motor::TextureCache::set_art_root(raiz);
        motor::TextureCache::clear();
    }
    ~ArteGuardada() {
        motor::TextureCache::set_art_root(_antes);
        motor::TextureCache::clear();
    }

private:
    std::string _antes;
};

// What is logged while it lives is kept (motor::log_captured()); the capture
// stops when it goes.
class LogCapturado : Guarda {
public:
    LogCapturado() { motor::log_capture_start(); }
    ~LogCapturado() { motor::log_capture_stop(); }
    std::vector<std::string> linhas() const { return motor::log_captured(); }
};

// The file writes' test seams off at the end: no write failing after some
// bytes, no temporary names chosen, no observer of the steps.
class EscritasNormais : Guarda {
public:
    EscritasNormais() = default;
    ~EscritasNormais() {
        motor::fail_writes_after_bytes_for_tests(-1);
        motor::set_temp_suffixes_for_tests({});
        motor::observe_writes_for_tests({});
    }
};

// Web addresses handed to `abrir` instead of the system; at the end they go
// to the system again.
class AberturaDeEnderecos : Guarda {
public:
    explicit AberturaDeEnderecos(std::function<bool(const std::string&)> abrir) {
        motor::set_url_opener_for_tests(std::move(abrir));
    }
    ~AberturaDeEnderecos() { motor::set_url_opener_for_tests({}); }
};

// The touch controls told that the device has a touch screen, or has none;
// at the end they ask the platform again.
class TelaDeToqueForcada : Guarda {
public:
    explicit TelaDeToqueForcada(bool tem) { ControlesToque::forcar_tela_de_toque(tem); }
    ~TelaDeToqueForcada() { ControlesToque::forcar_tela_de_toque(std::nullopt); }
};

// The game's shared random source comes back as it was.
class SorteioGuardado : Guarda {
public:
    SorteioGuardado() : _antes(motor::Random::global()) {}
    ~SorteioGuardado() { motor::Random::global() = _antes; }

private:
    motor::Random _antes;
};

}  // namespace apoio
