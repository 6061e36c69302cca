// Session values: the process-wide results of the login that every business
// reads, the proxy settings and the built-in keys of the short routes.
//
// SessionInfo (one object, `sessionInfo`): texts are GBK bytes, stored
// trimmed of blanks; all start empty except `enabledBusinesses` (default
// "0601|0802|1101|1201|0001"), `requestTimeout` (60 s) and `lockPeriod`
// (300000 ms).  Written by the management login and the sign-up pages on the
// user-interface thread and read there; nothing clears them during the run.
// `sessionKey` (24 characters) and `sessionId` (10 characters) are the 3DES
// key and frame session id of the short routes: the login sets the key to
// the built-in key, every login-route answer sets the id to the built-in id.
// `serialCounter` numbers the requests (CTranHandler::NextSerialNo).
//
// Sign-ups: `fields[0..6]` are the fields 1 to 7 of the business's sign-up
// record; field 7 (`fields[6]`, Account()) is the account that bank heads of
// that business carry.  The gold record adds the gold user id (field 10),
// the wealth-management record its field 10.
//
// CustodyAccount: one signed securities firm, ten texts in record order;
// `HeadCode` (item 3 of `ExtraList`) is the account of custody bank heads.
// GetCustodyAccountCount / GetCustodyAccount(index) read the list (null for
// an index outside it).
//
// ProxySettings (one object, `proxySettings`): type 0 none, 1 HTTP CONNECT,
// 2 SOCKS4, 3 SOCKS5, with address, port, user and password, loaded from
// proxy.ini at start-up; the broadcast connection keeps its real target host
// and port here when it goes through a proxy.  Read by the broadcast
// connection's thread only while a connection is made; written on the
// user-interface thread before the connections are opened.
//
// CommKeys (one object, `commKeys`): the built-in 3DES key (24 characters),
// IV (8) and session id (10) of the short routes, settings whose defaults are
// the values the front end expects.  Set once at start-up (CCommHandler::Init
// reads "COMM.3DesKey", "COMM.3DesIV" and "COMM.SessionID" of Config.ini when
// present), read on the user-interface thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CustodyAccount {
    std::string BankAccount;
    std::string LinkCurrency;
    std::string ExtraList;
    std::string AgentName;
    std::string AgentIdType;
    std::string AgentIdNo;
    std::string HeadCode;
    std::string FirmCode;
    std::string FirmName;
    std::string FundAccount;
};

struct SignUpRecord {
    bool isSigned = false;
    std::string fields[7];
    const std::string& Account() const { return fields[6]; }
};

struct SessionInfo {
    // identity and contact
    std::string userId;
    std::string customerName;
    std::string certType;
    std::string certNo;
    std::string customerType;
    std::string customerNo;
    std::string phone;
    std::string address;
    std::string postcode;
    std::string mobile;
    std::string email;
    std::string bankAccount;
    std::string mgmtAccount;
    std::string custField1;
    std::string custField2;
    std::string custField3;
    std::string custField4;
    std::string custField5;
    std::string branchCode;
    std::string bankNo;
    std::string enabledBusinesses = "0601|0802|1101|1201|0001";
    std::string riskLevel;

    // sign-ups
    SignUpRecord goldSignUp;
    std::string goldUserId;
    SignUpRecord fundSignUp;
    SignUpRecord wealthSignUp;
    std::string wealthField10;
    std::vector<CustodyAccount> custodyAccounts;

    // login and route values
    std::string loginPasswordDigest;
    std::string loginAddress;
    std::string sessionKey;
    std::string sessionId;
    std::uint64_t serialCounter = 0;
    int requestTimeout = 60;
    long lockPeriod = 300000;
};

struct ProxySettings {
    int type = 0;
    std::string address;
    int port = 0;
    std::string user;
    std::string password;
    // the broadcast connection's real target when a proxy is used
    std::string targetHost;
    int targetPort = 0;
};

struct CommKeys {
    static constexpr const char* kDefaultKey = "913857306158029471630583";
    static constexpr const char* kDefaultIv = "90418263";
    static constexpr const char* kDefaultSessionId = "5820417396";

    std::string builtInKey = kDefaultKey;
    std::string builtInIv = kDefaultIv;
    std::string builtInSessionId = kDefaultSessionId;
};

extern SessionInfo sessionInfo;
extern ProxySettings proxySettings;
extern CommKeys commKeys;

int GetCustodyAccountCount();
const CustodyAccount* GetCustodyAccount(int index);
