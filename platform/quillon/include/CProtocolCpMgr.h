// CProtocolCpMgr: a connection-point manager with four notifications by
// point key, in this order: a point connected, a point closed, a point logged
// in, a point logged out.  The defaults do nothing and return 0; the
// framework does not call them on its own, points call them as they see fit.
#pragma once

#include "CConnectPointManager.h"

class CProtocolCpMgr : public virtual CConnectPointManager {
public:
    virtual int OnCpConnect(const unsigned& key) { (void)key; return 0; }
    virtual int OnCpClose(const unsigned& key) { (void)key; return 0; }
    virtual int OnCpLogin(const unsigned& key) { (void)key; return 0; }
    virtual int OnCpLogout(const unsigned& key) { (void)key; return 0; }
};
