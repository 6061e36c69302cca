// FrontSim: the simulated bank front end -- one listener per short route
// (B1C to B6C), the broadcast listener (YC) and the three fake proxies, all on
// 127.0.0.1 with ephemeral ports, sharing one handler table and one key set.
//
// Start makes (or takes) the working folder, writes the certificate
// "server.crt" and the private key "server.key" there (Credentials::Shared,
// made at run time), and starts every listener; 0 or -1.  Without a folder
// given, a fresh one under $TMPDIR (or /tmp) named "frontsim-XXXXXX" is made
// and removed again by the destructor.  Stop ends every listener (idempotent).
//
// Folders that Start and WriteConfig make (the missing ones of the path)
// are only for their owner (0700), and Config.ini, which holds the route
// keys, is written readable by its owner only (0600).
//
// WriteConfig writes Config.ini and a copy of "server.crt" into an
// application folder: section "[Info]" with "QUORIN.NETTIMEOUT" (10),
// "LOGIN.bank_no" ("0001"), the route nodes "IFB1C" to "IFB6C" (ip, port,
// "IFB1C.ip1", "IFB1C.public_key" = "server.crt", "3DesKey", "3DesIV" and
// "SessionID" of B2C and B4C, "SessionID" of B3C, from the key set), "IFYC"
// (ip, port, "user_id", "user_type" = "1") and a "logger" node with one file
// device writing under <folder>/log at the client's usual levels (kLogLevels:
// up to system information; the process-information level would print every
// broadcast in full, hundreds of megabytes a minute at a busy board).  `overrides` replaces or adds keys
// ("QUORIN.NETTIMEOUT" = "1" ...); a key given the value "\x01" is left out.
// Keys are written in sorted order.  0 or -1.
//
// Login addresses: "IFB1C.ip" and "IFB1C.ip1" both name 127.0.0.1.  With
// SetFirstLoginAddressDown(true) the written "IFB1C.ip" is kDownAddress
// (127.0.0.2), where nothing answers: Start keeps the B1C port bound there
// without listening, so a connection is refused at once.  Making every login
// address fail is Route(ERoute::B1C).SetRefuse(true).
//
// Demo data: UseDemoData registers the answers of the data set
// (ManageAnswers.h, ManageMoreAnswers.h, CustodyAnswers.h) as business
// handlers; Manage() is the management state they read and change (null
// before UseDemoData); Custody() is the custody answers' state (balances and
// transfers, reset by ResetKnobs); DemoData::Default() is the data
// set of the source tree.  DemoUsersText lists its customers, one line each:
// "<user id> <password> <trading password> <name>" (names as UTF-8; a byte
// of a value that is no printing character, a tab, shows as "?"), and
// DemoUserLines(data) is the same list of a data set with "user " before
// each line, as the frontsim program prints it.
//
// LoggedIn() names the customer who sent the request being answered on
// this thread (CurrentRequest): the customer whose user_id, or whose gold
// sign-up's user id ("extra" of its "1101" sign-up), is the request head's
// user id.  Outside a request, or for a head that names no customer, the
// customer of the last accepted management login.  Name, bank_account and
// user_id of its section; empty when there is none (before a login, and
// again after ResetKnobs).  CustomerOfUser is that look-up: the customer
// section of a bank or gold user id, or "".
//
// Each customer keeps its own state: answers that change balances key them
// by the customer or by the customer's accounts.
//
// SetClock gives the management answers their calendar (the sign-up dates,
// the risk assessment's time and expiry; Pacer.h); the real one by default.
//
// ResetKnobs returns every route, the broadcast listener and the proxies to
// their plain behaviour: no scripts, faults, refusals, credentials or raw
// answers, default login answer, records cleared (business handlers stay),
// the management state back to the loaded data set.
//
// Threading: Start, Stop and the destructor belong to the owner's thread; the
// accessors hand out objects whose operations are safe on any thread.
#pragma once

#include "frontsim/BroadcastServer.h"
#include "frontsim/CustodyAnswers.h"
#include "frontsim/FundAnswers.h"
#include "frontsim/Credentials.h"
#include "frontsim/CustomerNames.h"
#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"
#include "frontsim/KeySet.h"
#include "frontsim/ManageMoreAnswers.h"
#include "frontsim/Pacer.h"
#include "frontsim/ProxyServer.h"
#include "frontsim/ShortRouteServer.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace frontsim {

std::string CustomerOfUser(const DemoData& d, const std::string& userId);
std::string DemoUserLines(const DemoData& d);

class FrontSim {
public:
    static constexpr int kRouteCount = 6;

    explicit FrontSim(std::string folder = std::string());
    FrontSim(const FrontSim&) = delete;
    FrontSim& operator=(const FrontSim&) = delete;
    ~FrontSim();

    int Start();
    void Stop();

    const std::string& Folder() const { return m_folder; }
    ShortRouteServer& Route(ERoute route) { return *m_routes[static_cast<int>(route) - 1]; }
    BroadcastServer& Broadcast() { return *m_broadcast; }
    ProxyServer& Proxy(ProxyServer::EType type) { return *m_proxies[static_cast<int>(type) - 1]; }
    HandlerTable& Handlers() { return m_handlers; }
    const Credentials& Creds() const { return *m_creds; }

    KeySet Keys() const;
    void SetKeys(const KeySet& keys);

    std::string ConfigText(const std::string& appFolder,
                           const std::map<std::string, std::string>& overrides = {}) const;
    int WriteConfig(const std::string& appFolder, const std::map<std::string, std::string>& overrides = {}) const;
    // One line a listener: "<name> 127.0.0.1 <port>" (B1C..B6C, YC, HTTP, SOCKS4, SOCKS5).
    std::string PortsText() const;
    void ResetKnobs();

    static constexpr const char* kDownAddress = "127.0.0.2";
    static constexpr const char* kLogLevels = "E_CRITICAL, E_ERROR, E_WARNING, E_NOTICE, E_SYSINFO";
    void SetFirstLoginAddressDown(bool down);
    void UseDemoData(std::shared_ptr<const DemoData> data);
    std::shared_ptr<const DemoData> Demo() const;
    std::string DemoUsersText() const;
    std::shared_ptr<ManageState> Manage() const;
    void SetClock(PaceClock& clock);
    CustomerNames LoggedIn() const;
    CustodyState& Custody() { return *m_custody; }
    // The fund business's state and knobs (FundAnswers.h); null before UseDemoData.
    FundState* Fund() { return m_fund.get(); }

private:
    void ReserveDownAddress();
    void ReleaseDownAddress();

    std::string m_folder;
    bool m_ownsFolder = false;
    std::shared_ptr<const Credentials> m_creds;
    HandlerTable m_handlers;
    mutable std::mutex m_keysLock;
    KeySet m_keys;
    std::unique_ptr<ShortRouteServer> m_routes[kRouteCount];
    std::unique_ptr<BroadcastServer> m_broadcast;
    std::unique_ptr<ProxyServer> m_proxies[3];
    mutable std::mutex m_demoLock;   // the two below
    std::shared_ptr<const DemoData> m_demo;
    std::shared_ptr<ManageState> m_manage;
    std::shared_ptr<FundState> m_fund;
    bool m_firstLoginDown = false;
    PaceClock* m_clock = &PaceClock::Real();
    std::string m_loggedIn;   // customer section
    std::shared_ptr<CustodyState> m_custody = std::make_shared<CustodyState>();
    int m_downFd = -1;
};

} // namespace frontsim
