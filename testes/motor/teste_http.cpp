// HTTP GET through the per-frame poll, against servers on 127.0.0.1 that the
// tests start themselves. Nothing here talks to any other address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "motor/core/node.hpp"
#include "motor/core/scene_tree.hpp"
#include "motor/platform/http.hpp"
#include "testes/apoio/estado_guardado.hpp"
#include "testes/apoio/servidor_http_teste.hpp"

extern char** environ;

using namespace motor;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The paths every HTTP test uses.
ServidorHttpTeste::Resposta tamanho(size_t n, bool com_tamanho = true) {
    return {200, std::string(n, 'a'), com_tamanho, 0};
}
std::map<std::string, ServidorHttpTeste::Resposta> rotas() {
    return {
        {"/ok", {200, "{\"versao\": \"0.1.0\"}"}},
        {"/lento", {200, "tarde", true, 300}},
        {"/mudo", ServidorHttpTeste::mudo()},
        {"/justo", tamanho(Http::MAX_BODY_BYTES)},
        {"/grande", tamanho(Http::MAX_BODY_BYTES + 1)},
        {"/grande-sem-tamanho", tamanho(3 * Http::MAX_BODY_BYTES, false)},
    };
}

class HttpTeste : public testing::Test {
protected:
    // The requests go straight to 127.0.0.1, never through a proxy.
    apoio::AmbienteGuardado _sem_proxy{"NO_PROXY", "*"};
    apoio::AmbienteGuardado _sem_proxy_minusculo{"no_proxy", "*"};

    void SetUp() override { Http::allow_plain_http_for_tests(true); }
    void TearDown() override {
        Http::allow_plain_http_for_tests(false);
        Http::set_ca_file_for_tests("");
    }
    // Steps the tree (the frame polls) until cond holds or the time is up.
    template <typename F>
    bool rodar_ate(F cond, double segundos = 5.0) {
        auto fim = Clock::now() + std::chrono::duration<double>(segundos);
        while (!cond()) {
            if (Clock::now() > fim) return false;
            tree.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::optional<HttpResponse> buscar(const std::string& url, double timeout = Http::DEFAULT_TIMEOUT) {
        std::optional<HttpResponse> r;
        tree.server<Http>().get(nullptr, url, [&](const HttpResponse& resp) { r = resp; }, timeout);
        EXPECT_FALSE(r) << "the answer never comes from get() itself";
        EXPECT_TRUE(rodar_ate([&] { return r.has_value(); })) << url;
        return r;
    }

    SceneTree tree;
};

TEST_F(HttpTeste, AnswersStatusAndBody) {
    ServidorHttpTeste servidor(rotas());
    ASSERT_NE(servidor.porta, 0);
    struct Caso {
        const char* caminho;
        double timeout;
        HttpResult resultado;
        long status;
        size_t tamanho_corpo;
    };
    const Caso casos[] = {
        {"/ok", Http::DEFAULT_TIMEOUT, HttpResult::Ok, 200, 19},
        {"/nao-existe", Http::DEFAULT_TIMEOUT, HttpResult::Ok, 404, 9},
        {"/justo", Http::DEFAULT_TIMEOUT, HttpResult::Ok, 200, Http::MAX_BODY_BYTES},
        {"/grande", Http::DEFAULT_TIMEOUT, HttpResult::BodyTooLarge, 200, 0},
        {"/grande-sem-tamanho", Http::DEFAULT_TIMEOUT, HttpResult::BodyTooLarge, 200, 0},
        {"/mudo", 0.3, HttpResult::TimedOut, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        auto inicio = Clock::now();
        auto r = buscar(servidor.url(c.caminho), c.timeout);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, c.resultado) << r->error;
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body.size(), c.tamanho_corpo);
        EXPECT_EQ(r->error.empty(), c.resultado == HttpResult::Ok) << r->error;
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - inicio).count(), 3.0);
    }
    auto r = buscar(servidor.url("/ok"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "{\"versao\": \"0.1.0\"}");
    EXPECT_EQ(tree.server<Http>().pending(), 0u);
}

TEST_F(HttpTeste, OnlyHttpsAddressesAreFetched) {
    ServidorHttpTeste servidor(rotas());
    Http::allow_plain_http_for_tests(false);
    for (std::string url : {servidor.url("/ok"), std::string("ftp://127.0.0.1/"), std::string("file:///etc/passwd"),
                            std::string("")}) {
        SCOPED_TRACE(url);
        auto r = buscar(url);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, HttpResult::Failed);
        EXPECT_TRUE(r->body.empty());
    }
    EXPECT_EQ(servidor.pedidos(), 0) << "nothing reached the server";
}

TEST_F(HttpTeste, NoCallbackOnceTheOwnerIsFreed) {
    ServidorHttpTeste servidor(rotas());
    Node* vivo = tree.root()->add_child(std::make_unique<Node>("vivo"));
    auto morto = std::make_unique<Node>("morto");
    bool chamou_morto = false;
    bool chamou_vivo = false;
    Http& http = tree.server<Http>();
    http.get(morto.get(), servidor.url("/lento"), [&](const HttpResponse&) { chamou_morto = true; });
    http.get(vivo, servidor.url("/lento"), [&](const HttpResponse& r) { chamou_vivo = r.status == 200; });
    EXPECT_EQ(http.pending(), 2u);
    ASSERT_TRUE(rodar_ate([&] { return servidor.pedidos() == 2; }));
    morto.reset();  // freed while its answer is on the way
    ASSERT_TRUE(rodar_ate([&] { return chamou_vivo; }));
    tree.steps(5);
    EXPECT_FALSE(chamou_morto);
    EXPECT_EQ(http.pending(), 0u) << "the orphaned request was dropped";

}

// A real TLS server with a self-signed certificate: refused by the default
// checks, accepted once its certificate is the trusted authority.
class ServidorTls {
public:
    explicit ServidorTls(const fs::path& pasta) {
        cert = (pasta / "cert.pem").string();
        std::string chave = (pasta / "chave.pem").string();
        std::string gerar = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                            chave + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(gerar.c_str()) != 0) return;
        porta = _porta_livre();
        std::string aceitar = "127.0.0.1:" + std::to_string(porta);
        std::vector<std::string> args = {"openssl", "s_server", "-quiet", "-www", "-accept", aceitar,
                                         "-cert",   cert,       "-key",   chave};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&_pid, "openssl", &acoes, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&acoes);
        auto fim = Clock::now() + std::chrono::seconds(5);
        while (_pid > 0 && Clock::now() < fim && !pronto) {
            pronto = _conecta();
            if (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~ServidorTls() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(porta) + "/"; }

    std::string cert;
    int porta = 0;
    bool pronto = false;

private:
    static int _porta_livre() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
        ::close(s);
        return ntohs(a.sin_port);
    }
    bool _conecta() const {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(porta));
        bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }
    pid_t _pid = -1;
};

TEST_F(HttpTeste, SelfSignedCertificateIsRefused) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
    Http::allow_plain_http_for_tests(false);
    fs::path pasta = fs::temp_directory_path() / ("vapreira_tls_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    {
        ServidorTls servidor(pasta);
        ASSERT_TRUE(servidor.pronto) << "openssl s_server did not start";

        auto r = buscar(servidor.url());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, HttpResult::Failed);
        EXPECT_EQ(r->status, 0);
        EXPECT_NE(r->error.find("certificate"), std::string::npos) << r->error;

        // The same server, trusted: the refusal above was the certificate check.
        Http::set_ca_file_for_tests(servidor.cert);
        r = buscar(servidor.url());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, HttpResult::Ok) << r->error;
        EXPECT_EQ(r->status, 200);
    }
    fs::remove_all(pasta);
}

}  // namespace
