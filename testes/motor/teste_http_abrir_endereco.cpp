// Opening a web address: only https:// and http:// reach the system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motor/core/log.hpp"
#include "motor/platform/web.hpp"

using namespace motor;

TEST(AbrirEndereco, OnlyWebAddressesReachTheSystem) {
    std::vector<std::string> abertos;
    set_url_opener_for_tests([&](const std::string& url) {
        abertos.push_back(url);
        return true;
    });
    log_capture_start();
    struct Caso {
        const char* url;
        bool aceito;
    };
    const Caso casos[] = {
        {"https://127.0.0.1/vapreira", true},
        {"http://127.0.0.1:8080/a?b=c", true},
        {"HTTPS://127.0.0.1/", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://127.0.0.1/", false},
        {"market://details?id=x", false},
        {"/usr/bin/xterm", false},
        {" https://127.0.0.1/", false},
        {"https://127.0.0.1/a b", false},
        {"https://127.0.0.1/\n--help", false},
    };
    for (const Caso& c : casos) {
        size_t antes = abertos.size();
        size_t logs_antes = log_captured().size();
        EXPECT_EQ(open_url(c.url), c.aceito) << c.url;
        EXPECT_EQ(abertos.size(), antes + (c.aceito ? 1 : 0)) << c.url;
        EXPECT_EQ(log_captured().size() > logs_antes, !c.aceito) << "a refusal is logged: " << c.url;
    }

    // The system failing to open an accepted address is reported too.
    set_url_opener_for_tests([](const std::string&) { return false; });
    size_t logs_antes = log_captured().size();
    EXPECT_FALSE(open_url("https://127.0.0.1/"));
    EXPECT_GT(log_captured().size(), logs_antes);

    set_url_opener_for_tests({});
    log_capture_stop();
}
