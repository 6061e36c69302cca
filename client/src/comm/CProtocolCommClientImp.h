// CProtocolCommClientImp: the broadcast connection object: the framework's
// long-connection client with one CProcessInterfaceYC, made at the first
// connection and reused by later ones.
//
// OnConnect (selector thread): while stopping, logs "OnConnect but stopped!"
// and closes the new socket; otherwise (flag 0) makes the process if needed
// ("No mem" at critical level when that fails), gives it the socket and
// addresses, binds and initialises it with the node, registers it with the
// selector (failure: socket closed, -1), runs its OnConnect and reports the
// network-manager items of the process (key "A1接口客户端连接"):
//   1.1.3.2.1.2..5  local address, local port, peer address, peer port
//   1.1.3.2.1.6     "1", "2" when the process closes, on a query the state
//   1.1.3.2.1.7/8   "0", on a query the second and fourth flow counters
// with time stamps "YYYY-MM-DD HHMMSS"; then the framework's OnConnect.
// Process closed: item 1.1.3.2.1.6 becomes "2", the process's OnClose runs
// and, while running, the framework reconnects.
// SendPacket: -1 ("Connetion has not been established!") while not
// connected, else the process's result.  Stop: the framework's Stop (the
// selector thread is joined when this was its last user), then a socket the
// process still holds is closed ("ProtocolCommCli closed scoekt:%d"; a close
// the system refuses logs "closesocket err" at error level).  Finish: stops,
// then deletes the process -- unless the framework abandoned the connection
// to a stuck selector, when the process is left alive (leaked) rather than
// freed under a callback that may still run in it.
// Threading: Init/Start/Stop/Finish on the owner's thread; a recursive mutex
// guards the process pointer.
#pragma once

#include "CProtocolCommClient.h"
#include "VellMutex.h"

#include <memory>
#include <string>
#include <vector>

class CConfig;
class CNMO;
class CProcessInterfaceYC;

class CProtocolCommClientImp : public CProtocolCommClient {
public:
    CProtocolCommClientImp();
    ~CProtocolCommClientImp() override;

    int Init(CConfig* node) override;
    void Finish() override;
    void Stop() override;
    int SendPacket(CPacket& packet) override;
    int OnConnect(int sock, const std::string& localAddr, int localPort, const std::string& peerAddr, int peerPort,
                  int flag) override;
    int OnNmQuery(std::vector<CNMO>& items) override;

    CProcessInterfaceYC* Process();
    static std::string TimeStamp();

protected:
    void OnProcessClose(CProtocolProcess* process) override;

private:
    void UpdateItem(const std::string& oid, const std::string& value);

    CVellMutex m_mutex;
    std::unique_ptr<CProcessInterfaceYC> m_yc;
    CConfig* m_node = nullptr;
    std::string m_nmKey;
};
