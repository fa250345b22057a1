// The version check: the comparison of version texts and the manifest
// fetched from a server on 127.0.0.1 that the test starts itself.
#include "testes/scripts/teste_telas_comum.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "motor/platform/http.hpp"
#include "motor/platform/web.hpp"
#include "scripts/verificador_versao.hpp"

using namespace telas_teste;
using Clock = std::chrono::steady_clock;

namespace {

TEST(VersaoTeste, MaisNovaComparesPartByPart) {
    struct Caso {
        const char* a;
        const char* b;
        bool nova;
    };
    const Caso casos[] = {
        {"0.1", "0.1.0", false},   {"0.1.0", "0.1", false},     {"0.1.0.1", "0.1.0", true},
        {"0.1.1", "0.1.0", true},  {"0.10.0", "0.9.9", true},   {"0.9.9", "0.10.0", false},
        {"1", "0.1.0", true},      {"0.1.0", "0.1.0", false},   {"0.2.0", "0.1.0", true},
        {"0.0.9", "0.1.0", false}, {"0..1", "0.0.0", true},     {"0.1.", "0.1.0", false},
        {".1", "0.1", false},      {"", "0.1.0", false},        {"0.1.0", "", true},
        {"007", "7", false},       {"2.0rc1", "1.9", true},     {"x.y", "0", false},
        {"99999999999999999999999.0", "99999999999999999999998.9", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificadorVersao::_mais_nova(c.a, c.b), c.nova) << '"' << c.a << "\" vs \"" << c.b << '"';
}

// An HTTP/1.0 server on 127.0.0.1 with fixed answers per path; an unknown
// path gets 404. "/mudo" never answers; "/lento" answers after 300 ms.
class ServidorManifesto {
public:
    struct Resposta {
        int status;
        std::string corpo;
    };
    explicit ServidorManifesto(std::map<std::string, Resposta> rotas) : _rotas(std::move(rotas)) {
        _escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(_escuta, 16) != 0) return;
        socklen_t n = sizeof a;
        ::getsockname(_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        porta = ntohs(a.sin_port);
        _laco = std::thread([this] { _aceitar(); });
    }
    ~ServidorManifesto() {
        _parar = true;
        if (_laco.joinable()) _laco.join();
        for (auto& t : _conexoes) t.join();
        ::close(_escuta);
    }
    std::string url(const std::string& caminho) const {
        return "http://127.0.0.1:" + std::to_string(porta) + caminho;
    }
    int pedidos() const { return _pedidos; }
    int porta = 0;

private:
    void _aceitar() {
        while (!_parar) {
            pollfd p{_escuta, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(_escuta, nullptr, nullptr);
            if (c >= 0) _conexoes.emplace_back([this, c] { _atender(c); });
        }
    }
    void _esperar(int ms) {
        auto fim = Clock::now() + std::chrono::milliseconds(ms);
        while (!_parar && Clock::now() < fim) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void _atender(int c) {
        std::string pedido;
        char buf[1024];
        while (!_parar && pedido.find("\r\n\r\n") == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            pedido.append(buf, static_cast<size_t>(n));
        }
        ++_pedidos;
        std::string caminho = pedido.size() > 4 ? pedido.substr(4, pedido.find(' ', 4) - 4) : "";
        if (caminho == "/mudo") {
            _esperar(10000);
        } else {
            if (caminho == "/lento") _esperar(300);
            auto it = _rotas.find(caminho);
            Resposta r = it != _rotas.end() ? it->second : Resposta{404, "nada"};
            std::string s = "HTTP/1.0 " + std::to_string(r.status) + " X\r\nContent-Length: " +
                            std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo;
            ::send(c, s.data(), s.size(), MSG_NOSIGNAL);
        }
        ::shutdown(c, SHUT_WR);
        _esperar(30);
        ::close(c);
    }

    std::map<std::string, Resposta> _rotas;
    int _escuta = -1;
    std::atomic<bool> _parar{false};
    std::atomic<int> _pedidos{0};
    std::thread _laco;
    std::vector<std::thread> _conexoes;
};

const char* const OBRIGATORIA = R"({"versao": "0.2.0", "obrigatoria": true, "url": "https://exemplo.org/baixar",
                                     "url_android": "https://loja.exemplo.org/vapreira", "extra": [1, 2]})";

class VerificadorTeste : public TelaTeste {
protected:
    void SetUp() override {
        TelaTeste::SetUp();
        ::setenv("NO_PROXY", "*", 1);
        ::setenv("no_proxy", "*", 1);
        motor::Http::allow_plain_http_for_tests(true);
        motor::set_url_opener_for_tests([this](const std::string& u) {
            abertos.push_back(u);
            return true;
        });
    }
    void TearDown() override {
        motor::set_url_opener_for_tests({});
        motor::Http::allow_plain_http_for_tests(false);
        TelaTeste::TearDown();
    }
    // A version check asking `url`, under a scene root of its own.
    VerificadorVersao* verificar(const std::string& url, bool android = false) {
        tree->set_current_scene(std::make_unique<motor::Node>("Tela"));
        auto v = std::make_unique<VerificadorVersao>();
        v->url = url;
        v->android = android;
        return tree->current_scene()->add_child(std::move(v));
    }
    // Steps until nothing is pending at the Http server (or 5 s pass).
    void esperar_resposta() {
        auto fim = Clock::now() + std::chrono::seconds(5);
        do {
            tree->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (tree->server<motor::Http>().pending() > 0 && Clock::now() < fim);
        tree->steps(2);
    }
    std::vector<std::string> abertos;
};

TEST_F(VerificadorTeste, OnlyANewerMandatoryVersionOpensTheDialog) {
    ServidorManifesto servidor({
        {"/obrigatoria", {200, OBRIGATORIA}},
        {"/sem-mensagem", {200, R"({"versao": "0.2.0", "obrigatoria": true})"}},
        {"/mesma", {200, R"({"versao": "0.1.0", "obrigatoria": true})"}},
        {"/curta", {200, R"({"versao": "0.1", "obrigatoria": true})"}},
        {"/opcional", {200, R"({"versao": "0.2.0", "obrigatoria": false})"}},
        {"/sem-obrigatoria", {200, R"({"versao": "0.2.0"})"}},
        {"/texto-obrigatoria", {200, R"({"versao": "0.2.0", "obrigatoria": "true"})"}},
        {"/numero", {200, R"({"versao": 2, "obrigatoria": true})"}},
        {"/vazia", {200, R"({"versao": "", "obrigatoria": true})"}},
        {"/lista", {200, "[]"}},
        {"/lixo", {200, "{versao: 0.2.0"}},
        {"/erro", {500, OBRIGATORIA}},
    });
    ASSERT_NE(servidor.porta, 0);
    struct Caso {
        const char* caminho;
        bool aviso;
    };
    const Caso casos[] = {
        {"/obrigatoria", true},      {"/sem-mensagem", true},      {"/mesma", false},
        {"/curta", false},           {"/opcional", false},         {"/sem-obrigatoria", false},
        {"/texto-obrigatoria", false}, {"/numero", false},          {"/vazia", false},
        {"/lista", false},           {"/lixo", false},             {"/erro", false},
        {"/nao-existe", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        tree->paused = false;
        VerificadorVersao* v = verificar(servidor.url(c.caminho));
        esperar_resposta();
        EXPECT_EQ(v->aviso_aberto(), c.aviso);
        EXPECT_EQ(tree->paused, c.aviso);
    }
}

TEST_F(VerificadorTeste, TheDialogShowsTheExactText) {
    ServidorManifesto servidor({
        {"/obrigatoria", {200, OBRIGATORIA}},
        {"/mensagem", {200, R"({"versao": "0.3.1", "obrigatoria": true, "mensagem": "Novas fases %s %d %n!"})"}},
        {"/sem-mensagem", {200, R"({"versao": "0.2.0", "obrigatoria": true})"}},
    });
    struct Caso {
        const char* caminho;
        const char* texto;
    };
    const Caso casos[] = {
        {"/sem-mensagem", "Está disponível a versão 0.2.0 (você tem a 0.1.0).\n\n\nAtualize para continuar jogando."},
        {"/mensagem",
         "Está disponível a versão 0.3.1 (você tem a 0.1.0).\nNovas fases %s %d %n!\n\nAtualize para continuar jogando."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        VerificadorVersao* v = verificar(servidor.url(c.caminho));
        esperar_resposta();
        ASSERT_TRUE(v->aviso_aberto());
        EXPECT_EQ(v->texto_mostrado(), c.texto);
    }
}

TEST_F(VerificadorTeste, TheDownloadAddressFollowsThePlatformAndOnlyWebAddressesOpen) {
    ServidorManifesto servidor({
        {"/ambos", {200, OBRIGATORIA}},
        {"/so-url", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "https://exemplo.org/baixar"})"}},
        {"/arquivo", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "file:///etc/passwd"})"}},
        {"/script", {200, R"j({"versao": "0.2.0", "obrigatoria": true, "url": "javascript:alert(1)"})j"}},
        {"/http", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": "http://exemplo.org/baixar"})"}},
        {"/numero", {200, R"({"versao": "0.2.0", "obrigatoria": true, "url": 7})"}},
    });
    struct Caso {
        const char* caminho;
        bool android;
        const char* aberto;  // empty: nothing opens
    };
    const Caso casos[] = {
        {"/ambos", false, "https://exemplo.org/baixar"},
        {"/ambos", true, "https://loja.exemplo.org/vapreira"},
        {"/so-url", true, ""},
        {"/arquivo", false, ""},
        {"/script", false, ""},
        {"/http", false, "http://exemplo.org/baixar"},
        {"/numero", false, ""},
    };
    motor::log_capture_start();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.caminho << " android " << c.android);
        abertos.clear();
        VerificadorVersao* v = verificar(servidor.url(c.caminho), c.android);
        esperar_resposta();
        ASSERT_TRUE(v->aviso_aberto());
        v->_baixar();
        v->_baixar();
        EXPECT_TRUE(v->aviso_aberto()) << "the dialog stays";
        if (*c.aberto)
            EXPECT_EQ(abertos, (std::vector<std::string>{c.aberto, c.aberto})) << "and can be pressed again";
        else
            EXPECT_TRUE(abertos.empty());
    }
    motor::log_capture_stop();
}

TEST_F(VerificadorTeste, NothingIsSentWithoutAnAddressAndFailuresAreSilent) {
    ServidorManifesto servidor({{"/obrigatoria", {200, OBRIGATORIA}}});
    VerificadorVersao* v = verificar("");
    EXPECT_EQ(tree->server<motor::Http>().pending(), 0u);
    tree->steps(5);
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_EQ(servidor.pedidos(), 0);

    // A refused connection.
    v = verificar("http://127.0.0.1:1/versao.json");
    esperar_resposta();
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_FALSE(tree->paused);

    // The game's own setting: the check is off until a host is published.
    EXPECT_EQ(VerificadorVersao().url, Jogo::URL_VERSAO);
}

TEST_F(VerificadorTeste, ATimeOutDoesNothing) {
    ServidorManifesto servidor({});
    tree->set_current_scene(std::make_unique<motor::Node>("Tela"));
    VerificadorVersao* v = tree->current_scene()->add_child(std::make_unique<VerificadorVersao>());
    EXPECT_FALSE(v->aviso_aberto());
    // The time-out itself is the platform's (10 s); here a short one on the
    // same path shows that a time-out ends the check silently.
    bool chamou = false;
    tree->server<motor::Http>().get(v, servidor.url("/mudo"), [&](const motor::HttpResponse& r) {
        chamou = true;
        v->_ao_receber(r);
    }, 0.3);
    auto fim = Clock::now() + std::chrono::seconds(5);
    while (!chamou && Clock::now() < fim) {
        tree->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(chamou);
    EXPECT_FALSE(v->aviso_aberto());
    EXPECT_FALSE(tree->paused);
}

TEST_F(VerificadorTeste, AnAnswerAfterLeavingTheMapIsDropped) {
    ServidorManifesto servidor({{"/lento", {200, OBRIGATORIA}}});
    VerificadorVersao* v = verificar(servidor.url("/lento"));
    (void)v;
    auto fim = Clock::now() + std::chrono::seconds(5);
    while (servidor.pedidos() == 0 && Clock::now() < fim) {
        tree->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The player enters a level: the map and its check go.
    ASSERT_TRUE(tree->change_scene_now("cenas/fases/fase_1_1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    esperar_resposta();
    EXPECT_FALSE(tree->paused);
    EXPECT_EQ(tree->current_scene_path(), "cenas/fases/fase_1_1");
    EXPECT_EQ(tree->current_scene()->find_descendant("VerificadorVersao"), nullptr);
}

TEST_F(VerificadorTeste, FecharOJogoQuitsThroughTheNormalWayAndSaves) {
    ServidorManifesto servidor({{"/obrigatoria", {200, OBRIGATORIA}}});
    VerificadorVersao* v = verificar(servidor.url("/obrigatoria"));
    esperar_resposta();
    ASSERT_TRUE(v->aviso_aberto());
    jogo->gotas = 42;  // progress held in memory only
    v->_fechar_o_jogo();
    EXPECT_TRUE(tree->quit_requested());
    std::string s;
    ASSERT_TRUE(motor::read_text_file((pasta / "vapreira.json").string(), s));
    EXPECT_EQ(nlohmann::json::parse(s)["gotas"], 42);
}

TEST_F(VerificadorTeste, TheMapSendsACheckEveryTimeItOpens) {
    MapaMundo* m = abrir_mapa();
    auto* v = dynamic_cast<VerificadorVersao*>(m->find_descendant("VerificadorVersao"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->url, Jogo::URL_VERSAO);
    EXPECT_EQ(v->process_mode, motor::ProcessMode::Always) << "works while the story pauses the game";
}

}  // namespace
