// Test helper: a fake HTTP CONNECT, SOCKS4 or SOCKS5 proxy that plays one
// accepted connection: it records every handshake byte, answers or refuses
// each step, and after a successful handshake lets `serve` act as the server.
#pragma once

#include "LoopbackServer.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

using namespace std::chrono_literals;

enum class Mode { Accept, Refuse, RefuseAuth, RefuseReply, Silent };

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

// Plays the proxy of `type` on one accepted connection; `seen` gets every
// byte of the handshake.
inline void PlayProxy(LoopbackServer& server, int type, Mode mode, std::string& seen, const std::function<void(int)>& serve)
{
    int fd = server.Accept();
    if (fd < 0)
        return;
    auto finish = [&] {
        LoopbackServer::ReadN(fd, 1, 2000ms);   // until the client closes
        ::close(fd);
    };
    if (mode == Mode::Silent) {
        // Take everything, answer nothing, until the client gives up.
        for (std::string c; !(c = LoopbackServer::ReadN(fd, 1, 2000ms)).empty();)
            seen += c;
        ::close(fd);
        return;
    }
    bool ok = true;
    if (type == 1) {
        seen = LoopbackServer::ReadUntil(fd, "\r\n\r\n");
        ok = mode != Mode::Refuse;
        LoopbackServer::Write(fd, ok ? "HTTP/1.1 200 Connection established\r\nProxy-Agent: fake\r\n\r\n"
                                     : "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n");
    } else if (type == 2) {
        seen = LoopbackServer::ReadN(fd, 8);
        seen += LoopbackServer::ReadUntil(fd, std::string(1, '\0'));
        ok = mode != Mode::Refuse;
        LoopbackServer::Write(fd, Bytes({0, ok ? 0x5A : 0x5B, 0, 0, 0, 0, 0, 0}));
    } else {
        std::string greeting = LoopbackServer::ReadN(fd, 2);
        if (greeting.size() == 2)
            greeting += LoopbackServer::ReadN(fd, static_cast<unsigned char>(greeting[1]));
        seen = greeting;
        const bool wantsAuth = greeting.find('\x02', 2) != std::string::npos;
        if (mode == Mode::Refuse) {
            LoopbackServer::Write(fd, Bytes({5, 0xFF}));
            ok = false;
        } else {
            LoopbackServer::Write(fd, Bytes({5, wantsAuth ? 2 : 0}));
            if (wantsAuth) {
                std::string sub = LoopbackServer::ReadN(fd, 2);
                if (sub.size() == 2)
                    sub += LoopbackServer::ReadN(fd, static_cast<unsigned char>(sub[1]) + 1u);
                if (sub.size() > 2)
                    sub += LoopbackServer::ReadN(fd, static_cast<unsigned char>(sub.back()));
                seen += sub;
                ok = mode != Mode::RefuseAuth;
                LoopbackServer::Write(fd, Bytes({1, ok ? 0 : 1}));
            }
            if (ok) {
                seen += LoopbackServer::ReadN(fd, 10);
                ok = mode != Mode::RefuseReply;
                // A reply in the name form, to be read whole.
                LoopbackServer::Write(fd, Bytes({5, ok ? 0 : 5, 0, 3, 10}) + "proxy.test" + Bytes({0x10, 0xE1}));
            }
        }
    }
    if (ok)
        serve(fd);
    finish();
}

