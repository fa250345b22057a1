/*
 * Answers HTTP requests on the loopback interface from a fixed table of routes, on a port that the
 * system picks. One thread accepts connections and gives each its own thread, which reads the
 * request up to the blank line, looks the path up and sends the answer. The route table is not
 * changed after construction, so the threads read it without a lock. The waits watch one stop
 * flag, which the destructor sets before it joins the threads.
 */
#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for the tests, with a fixed answer per
// path; any other path gets 404. Nothing here talks to any other address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

class ServidorHttpTeste {
public:
    // The wait of a path that never answers while a test runs.
    static constexpr int NUNCA = -1;

    struct Resposta {
        int status = 200;
        std::string corpo;
        bool com_tamanho = true;  // send Content-Length
        int atraso_ms = 0;        // NUNCA: keep the connection silent
    };
    // The status 0 is not sent: the NUNCA branch closes without writing an answer.
    static Resposta mudo() { return {0, "", true, NUNCA}; }

    explicit ServidorHttpTeste(std::map<std::string, Resposta> rotas) : _rotas(std::move(rotas)) {
        _escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, read back below, so servers running at once do
        // not collide.
        a.sin_port = 0;
        // On failure porta stays 0 and no thread starts, which is why the destructor tests
        // joinable().
        if (::bind(_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(_escuta, 16) != 0) return;
        socklen_t n = sizeof a;
        ::getsockname(_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        porta = ntohs(a.sin_port);
        _laco = std::thread([this] { _aceitar(); });
    }
    ~ServidorHttpTeste() {
        _parar = true;
        // The accept loop ends first because it is what appends to _conexoes; after that the
        // vector can be walked.
        if (_laco.joinable()) _laco.join();
        for (auto& t : _conexoes) t.join();
        ::close(_escuta);
    }
    ServidorHttpTeste(const ServidorHttpTeste&) = delete;
    ServidorHttpTeste& operator=(const ServidorHttpTeste&) = delete;

    std::string url(const std::string& caminho) const {
        return "http://127.0.0.1:" + std::to_string(porta) + caminho;
    }
    // Counts requests before they are answered, so a silent path counts too.
    int pedidos() const { return _pedidos; }

    int porta = 0;

private:
    using Relogio = std::chrono::steady_clock;

    void _aceitar() {
        while (!_parar) {
            pollfd p{_escuta, POLLIN, 0};
            // The 20 ms limit lets the loop see _parar when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(_escuta, nullptr, nullptr);
            if (c >= 0) _conexoes.emplace_back([this, c] { _atender(c); });
        }
    }
    // Waits, but gives up at once when the server stops.
    void _esperar(int ms) {
        auto fim = Relogio::now() + std::chrono::milliseconds(ms);
        while (!_parar && Relogio::now() < fim) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    static void _enviar(int c, const std::string& s) {
        size_t feito = 0;
        while (feito < s.size()) {
            // MSG_NOSIGNAL turns a client that hung up into an error return, where SIGPIPE would
            // end the test process.
            ssize_t n = ::send(c, s.data() + feito, s.size() - feito, MSG_NOSIGNAL);
            if (n <= 0) return;
            feito += static_cast<size_t>(n);
        }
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
        // Skips a three-letter method and its space: in "GET /a HTTP/1.0" the next space is at 6,
        // so 6 - 4 = 2 characters give "/a".
        std::string caminho = pedido.size() > 4 ? pedido.substr(4, pedido.find(' ', 4) - 4) : "";
        auto it = _rotas.find(caminho);
        Resposta r = it != _rotas.end() ? it->second : Resposta{404, "nada aqui"};
        if (r.atraso_ms == NUNCA) {
            _esperar(10000);
        } else {
            _esperar(r.atraso_ms);
            std::string s = "HTTP/1.0 " + std::to_string(r.status) + (r.status == 200 ? " OK" : " Erro") + "\r\n";
            if (r.com_tamanho) s += "Content-Length: " + std::to_string(r.corpo.size()) + "\r\n";
            _enviar(c, s + "Connection: close\r\n\r\n" + r.corpo);
        }
        ::shutdown(c, SHUT_WR);
        _esperar(50);
        ::close(c);
    }

    std::map<std::string, Resposta> _rotas;
    int _escuta = -1;
    std::atomic<bool> _parar{false};
    std::atomic<int> _pedidos{0};
    std::thread _laco;
    std::vector<std::thread> _conexoes;
};
