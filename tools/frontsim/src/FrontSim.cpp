/*
 * Runs a simulated front end. It has one short-route server for each route, one broadcast server
 * and three proxies, and all the route servers share a single handler table and key set. Start
 * prepares a working folder holding the certificate and key, starts every listener and reserves
 * the down address. WriteConfig then points the client's Config.ini at their ports. UseDemoData
 * registers the demo answers on top of the table. m_demoLock guards the demo data, management
 * state, clock, logged-in section and first-login flag, and ResetKnobs returns the listeners and
 * answer sets to their default behaviour.
 */
#include "frontsim/FrontSim.h"

#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"
#include "frontsim/SignUpAnswers.h"
#include "frontsim/WealthAnswers.h"
#include "frontsim/WealthCustodySignUpAnswers.h"

#include "GbkText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace frontsim {

namespace fs = std::filesystem;

namespace {

// An override carrying this value removes its key from Config.ini instead of setting it.
constexpr const char* kLeaveOut = "\x01";

// Writes a file only its owner may read (Config.ini holds the route keys);
// a file there before is made so too.
bool WriteOwnerFile(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode given to open only applies to a new file; fchmod also narrows a file that already
    // existed.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t done = 0;
    // A short write continues from where it stopped and a write interrupted by a signal is
    // retried; any other error, or a write of zero bytes, ends the loop as a failure.
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    // The descriptor is closed even after a failed write, and a failing close also fails the call.
    return ::close(fd) == 0 && ok;
}

// Makes the folder and the missing ones above it, each only for its owner
// (0700); folders there before keep their modes.  True when it is a folder.
bool MakeOwnerFolders(const std::string& path)
{
    std::error_code ec;
    // An empty path is never a folder; a folder that already exists needs no work.
    if (path.empty() || fs::is_directory(path, ec))
        return !path.empty();
    const fs::path p(path);
    // Parents are made first, recursing upward until one exists; the parent_path() != p test stops
    // the recursion at the root.
    if (p.has_parent_path() && p.parent_path() != p && !MakeOwnerFolders(p.parent_path().string()))
        return false;
    // EEXIST still succeeds when the path is now a folder, for example one made between the check
    // above and this mkdir; a file of that name fails.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(path, ec));
}

} // namespace

// Maps a user id to its customer section. A plain customer.X section whose user_id matches is
// returned at once, even if a signup match came earlier. Otherwise the first customer.X.signup.*
// section with business 1101 whose extra equals the id yields "customer.X". An empty id, or no
// match, gives an empty string.
std::string CustomerOfUser(const DemoData& d, const std::string& userId)
{
    if (userId.empty())
        return std::string();
    const std::size_t prefix = std::string("customer.").size();
    std::string byGoldId;
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        const std::size_t dot = s.find('.', prefix);
        // With no dot after the prefix, this is a main customer section and not one of its
        // sub-sections.
        if (dot == std::string::npos) {
            if (d.Get(s, "user_id") == userId)
                return s;
        } else if (byGoldId.empty() && s.compare(dot, 8, ".signup.") == 0 && d.Get(s, "business") == "1101" &&
                   d.Get(s, "extra") == userId) {
            byGoldId = s.substr(0, dot);
        }
    }
    return byGoldId;
}

// Every route server gets m_handlers, m_keys and m_keysLock, so keys set through SetKeys or by any
// route are seen by all. ERoute values start at 1, hence i + 1.
FrontSim::FrontSim(std::string folder) : m_folder(std::move(folder)), m_creds(Credentials::Shared())
{
    // Without credentials the route servers get a null key, and Start later fails at its first
    // check.
    EVP_PKEY* key = m_creds ? m_creds->PrivateKey() : nullptr;
    for (int i = 0; i < kRouteCount; ++i)
        m_routes[i] = std::make_unique<ShortRouteServer>(static_cast<ERoute>(i + 1), m_handlers, m_keys, m_keysLock,
                                                         key);
    m_broadcast = std::make_unique<BroadcastServer>();
    // The proxy types 1 to 3 are listed in the order PortsText names them: HTTP, SOCKS4, SOCKS5.
    for (int i = 0; i < 3; ++i)
        m_proxies[i] = std::make_unique<ProxyServer>(static_cast<ProxyServer::EType>(i + 1));
}

FrontSim::~FrontSim()
{
    Stop();
    // Only a folder that Start made with mkdtemp is removed; a folder given by the caller stays.
    if (m_ownsFolder) {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
}

int FrontSim::Start()
{
    if (!m_creds)
        return -1;
    // With no folder given, a private temporary folder is made under TMPDIR, or /tmp when TMPDIR
    // is empty, and the destructor removes it.
    if (m_folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/frontsim-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return -1;
        m_folder = pattern;
        m_ownsFolder = true;
    } else if (!MakeOwnerFolders(m_folder)) {
        return -1;
    }
    if (m_creds->WriteCertificate(m_folder + "/server.crt") != 0 ||
        m_creds->WritePrivateKey(m_folder + "/server.key") != 0)
        return -1;
    // A failing listener returns at once; listeners already started keep running until Stop.
    for (auto& r : m_routes)
        if (r->Start() != 0)
            return -1;
    if (m_broadcast->Start() != 0)
        return -1;
    for (auto& p : m_proxies)
        if (p->Start() != 0)
            return -1;
    // This runs after the routes start, because the B1C port it borrows is only known once that
    // route listens.
    ReserveDownAddress();
    return 0;
}

void FrontSim::ReserveDownAddress()
{
    // Any earlier socket is released first, so a second Start does not leave one open.
    ReleaseDownAddress();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // The socket takes the B1C route's port on kDownAddress. When Config.ini names that address,
    // the client's first login there is refused.
    sa.sin_port = htons(static_cast<uint16_t>(Route(ERoute::B1C).Port()));
    if (::inet_pton(AF_INET, kDownAddress, &sa.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        ::close(fd);
        return;
    }
    m_downFd = fd;   // bound, never listening: connections are refused
}

void FrontSim::ReleaseDownAddress()
{
    if (m_downFd >= 0) {
        ::close(m_downFd);
        m_downFd = -1;
    }
}

void FrontSim::SetFirstLoginAddressDown(bool down)
{
    std::lock_guard<std::mutex> g(m_demoLock);
    m_firstLoginDown = down;
}

void FrontSim::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_demoLock);
    m_clock = &clock;
    if (m_manage)
        m_manage->SetClock(clock);
}

void FrontSim::UseDemoData(std::shared_ptr<const DemoData> data)
{
    auto manage = std::make_shared<ManageState>(data);
    {
        std::lock_guard<std::mutex> g(m_demoLock);
        // m_clock is dereferenced here, so SetClock must have run before UseDemoData.
        manage->SetClock(*m_clock);
    }
    // The management answers call manage->Current() on every request, so a Reset of that state
    // reaches them without registering again.
    RegisterManageAnswers(m_handlers, [manage] { return manage->Current(); });
    // Who logged in, for the answers that name the customer.
    HandlerTable::Handler login = m_handlers.Find("D001");
    m_handlers.SetBusiness("D001", [this, login, manage](const ShortRequest& rq, ShortAnswer& a) {
        login(rq, a);
        tagRspHead h;
        a.packet.GetHeader(h);
        if (std::string(h.returnCode).rfind("000000", 0) != 0)
            return;
        const std::shared_ptr<const DemoData> d = manage->Current();
        // The user id is the 12 bytes at offset 200 of the request body; an empty id never matches
        // a section.
        const std::string userId = Field(rq.packet.GetBody(), 200, 12);
        for (const std::string& s : d->SectionsWithPrefix("customer.")) {
            if (d->Get(s, "user_id") == userId && !userId.empty()) {
                std::lock_guard<std::mutex> g(m_demoLock);
                m_loggedIn = s;
                return;
            }
        }
    });
    RegisterManageMoreAnswers(m_handlers, manage);
    RegisterSignUpAnswers(m_handlers, manage);
    RegisterCustodyAnswers(m_handlers, data, m_custody);
    m_fund = RegisterFundAnswers(m_handlers, data);
    RegisterWealthAnswers(m_handlers, data, manage);
    RegisterWealthCustodySignUpAnswers(m_handlers, manage);
    // The data and management state are published only after every handler is registered.
    std::lock_guard<std::mutex> g(m_demoLock);
    m_demo = std::move(data);
    m_manage = std::move(manage);
}

std::shared_ptr<ManageState> FrontSim::Manage() const
{
    std::lock_guard<std::mutex> g(m_demoLock);
    return m_manage;
}

std::shared_ptr<const DemoData> FrontSim::Demo() const
{
    std::lock_guard<std::mutex> g(m_demoLock);
    return m_demo;
}

// Names the customer an answer should show. A sender found from the current request's head user id
// through CustomerOfUser wins over the customer recorded at the last successful D001 login. With
// no management state, no data, or no customer found, the names are empty.
CustomerNames FrontSim::LoggedIn() const
{
    std::shared_ptr<ManageState> manage;
    std::string section;
    {
        std::lock_guard<std::mutex> g(m_demoLock);
        // Copies are taken under the lock, and the data is read afterwards without holding it.
        manage = m_manage;
        section = m_loggedIn;
    }
    if (!manage)
        return CustomerNames();
    const std::shared_ptr<const DemoData> d = manage->Current();
    if (!d)
        return CustomerNames();
    // A request names its sender in the head's user id: the bank user id
    // after the management login, the gold user id after the gold login.
    if (const ShortRequest* rq = CurrentRequest()) {
        const tagReqHead head = rq->Head();
        const std::string id =
            Trimmed(std::string(head.userIdField, ::strnlen(head.userIdField, sizeof head.userIdField)));
        if (std::string sender = CustomerOfUser(*d, id); !sender.empty())
            section = std::move(sender);
    }
    if (section.empty())
        return CustomerNames();
    return CustomerNames{d->Get(section, "name"), d->Get(section, "bank_account"), d->Get(section, "user_id")};
}

// Keeps the first and last four characters and replaces the rest with stars: "6222001234567890"
// becomes "6222********7890". Accounts of eight characters or fewer are returned whole.
std::string MaskAccountNo(const std::string& account)
{
    if (account.size() <= 8)
        return account;
    return account.substr(0, 4) + std::string(account.size() - 8, '*') + account.substr(account.size() - 4);
}

namespace {

// One field of a customer line: a byte that is no printing character (a
// tab in a value) becomes "?", so the line stays one line of its fields.
std::string LineField(const std::string& value)
{
    std::string out = value;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

std::string UsersText(const DemoData& d, const char* prefix)
{
    std::string out;
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        // Only main customer sections are listed; sub-sections such as signups are skipped.
        if (s.find('.', std::string("customer.").size()) != std::string::npos)
            continue;
        out += prefix;
        // Each customer gives one line of four fields separated by spaces: user id, password,
        // trading password, and the name converted from GBK to UTF-8.
        out += LineField(d.Get(s, "user_id")) + " " + LineField(d.Get(s, "password")) + " " +
               LineField(d.Get(s, "trading_password")) + " " + LineField(mfc::GbkToUtf8(d.Get(s, "name"))) + "\n";
    }
    return out;
}

} // namespace

std::string DemoUserLines(const DemoData& d)
{
    // The "user " prefix marks each line in the ready text; DemoUsersText lists the same lines
    // with no prefix.
    return UsersText(d, "user ");
}

std::string FrontSim::DemoUsersText() const
{
    const std::shared_ptr<const DemoData> d = Demo();
    return d ? UsersText(*d, "") : std::string();
}

void FrontSim::Stop()
{
    // The down address is released and the listeners stop in the reverse of the order Start opened
    // them.
    ReleaseDownAddress();
    for (auto& p : m_proxies)
        p->Stop();
    m_broadcast->Stop();
    for (auto& r : m_routes)
        r->Stop();
}

KeySet FrontSim::Keys() const
{
    std::lock_guard<std::mutex> g(m_keysLock);
    return m_keys;
}

void FrontSim::SetKeys(const KeySet& keys)
{
    std::lock_guard<std::mutex> g(m_keysLock);
    m_keys = keys;
}

std::string FrontSim::ConfigText(const std::string& appFolder,
                                 const std::map<std::string, std::string>& overrides) const
{
    // The keys are copied once under m_keysLock, so the file holds one consistent set even if a
    // route changes them meanwhile.
    const KeySet k = Keys();
    const std::string ip = "127.0.0.1";
    std::map<std::string, std::string> v;
    v["QUORIN.NETTIMEOUT"] = "10";
    v["QUORIN.SCREENTIMEOUT"] = "300";
    v["LOGIN.bank_no"] = "0001";
    for (int i = 0; i < kRouteCount; ++i) {
        // Each route's node name is "IF" followed by its RouteName, and it gets the loopback ip
        // and that route's listening port.
        const std::string node = std::string("IF") + RouteName(static_cast<ERoute>(i + 1));
        v[node + ".ip"] = ip;
        v[node + ".port"] = std::to_string(m_routes[i]->Port());
    }
    v["IFB1C.ip1"] = ip;
    {
        std::lock_guard<std::mutex> g(m_demoLock);
        // With the first-login flag on, IFB1C.ip points at the reserved down address while
        // IFB1C.ip1 stays on loopback.
        if (m_firstLoginDown)
            v["IFB1C.ip"] = kDownAddress;
    }
    v["IFB1C.public_key"] = "server.crt";
    for (const char* node : {"IFB2C", "IFB4C"}) {
        v[std::string(node) + ".3DesKey"] = k.routeKey;
        v[std::string(node) + ".3DesIV"] = k.routeIv;
        v[std::string(node) + ".SessionID"] = k.routeSessionId;
    }
    v["IFB3C.SessionID"] = k.routeSessionId;
    v["IFYC.ip"] = ip;
    v["IFYC.port"] = std::to_string(m_broadcast->Port());
    v["IFYC.user_id"] = "demo";
    v["IFYC.user_type"] = "1";
    v["logger.type"] = "file";
    v["logger.file.device"] = "file";
    v["logger.file.level"] = kLogLevels;
    v["logger.file.path"] = appFolder + "/log";
    v["logger.file.prefix"] = "client";
    // Overrides are applied last, so they win over every default; the kLeaveOut value erases the
    // key instead.
    for (const auto& [key, value] : overrides) {
        if (value == kLeaveOut)
            v.erase(key);
        else
            v[key] = value;
    }
    // std::map iterates in key order, so the file is one [Info] section of sorted key=value lines
    // ending in CRLF.
    std::ostringstream out;
    out << "[Info]\r\n";
    for (const auto& [key, value] : v)
        out << key << "=" << value << "\r\n";
    return out.str();
}

int FrontSim::WriteConfig(const std::string& appFolder, const std::map<std::string, std::string>& overrides) const
{
    if (!MakeOwnerFolders(appFolder) || !WriteOwnerFile(appFolder + "/Config.ini", ConfigText(appFolder, overrides)))
        return -1;
    // The certificate is written beside Config.ini, where the file's IFB1C.public_key entry names
    // it.
    return m_creds->WriteCertificate(appFolder + "/server.crt");
}

std::string FrontSim::PortsText() const
{
    std::ostringstream out;
    for (int i = 0; i < kRouteCount; ++i)
        out << RouteName(static_cast<ERoute>(i + 1)) << " 127.0.0.1 " << m_routes[i]->Port() << "\n";
    out << "YC 127.0.0.1 " << m_broadcast->Port() << "\n";
    const char* names[3] = {"HTTP", "SOCKS4", "SOCKS5"};
    for (int i = 0; i < 3; ++i)
        out << names[i] << " 127.0.0.1 " << m_proxies[i]->Port() << "\n";
    return out.str();
}

void FrontSim::ResetKnobs()
{
    // SetFirstLoginAddressDown takes m_demoLock itself, so it is called before the locked block
    // below and not inside it.
    SetFirstLoginAddressDown(false);
    {
        std::lock_guard<std::mutex> g(m_demoLock);
        m_loggedIn.clear();
    }
    if (const std::shared_ptr<ManageState> manage = Manage())
        manage->Reset();
    m_handlers.ClearScripts();
    m_custody->Reset();
    // The fund state only loses its refusals, overcounts and cuts here; its accounts keep the
    // changes made by earlier requests.
    if (m_fund)
        m_fund->ClearKnobs();
    for (auto& r : m_routes) {
        r->ClearFault();
        r->SetRefuse(false);
        r->SetRawAnswer(std::string());
        r->ClearRecords();
    }
    // The broadcast server goes back to accepting logins with code 0000, answering heartbeats and
    // replying at all.
    m_broadcast->SetLoginAnswer("0000", "login ok");
    m_broadcast->SetAnswerHeartbeat(true);
    m_broadcast->SetSilent(false);
    m_broadcast->SetRefuse(false);
    m_broadcast->ClearRecords();
    for (auto& p : m_proxies) {
        p->SetCredentials(std::string(), std::string());
        p->SetRefuse(false);
        p->SetSilent(false);
        p->ClearRecords();
    }
}

} // namespace frontsim
