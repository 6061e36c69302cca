/*
 * Reads the login settings into sessionInfo, then runs the management handler through up to two
 * login attempts with one password digest.
 */
#include "LoginFlow.h"

#include "GLTranHandler.h"
#include "LoginSettings.h"
#include "PasswordText.h"
#include "SessionInfo.h"

namespace LoginFlow {

namespace {

std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

int SubmitLogin(GLTranHandler::CGLTranHandler& handler, const std::string& userId, std::string& password)
{
    const std::string first = LoginSettings::LoginAddress();
    const std::string second = LoginSettings::SecondLoginAddress();
    const std::string port = std::to_string(LoginSettings::LoginPort());
    sessionInfo.bankNo = LoginSettings::BankNo();
    sessionInfo.requestTimeout = LoginSettings::NetTimeoutSeconds();

    const std::string user = Trimmed(userId);
    // The digest is made once and reused for both attempts, since the password string is wiped
    // after digesting.
    const std::string digest = DigestAndWipe(password);
    int result = handler.LoginWithDigest(first, user, digest, port, false);
    // Only a connection failure moves on to the second address; a refusal (-1) is final, and only
    // the second attempt shows the connection prompt.
    if (result == -2)
        result = handler.LoginWithDigest(second, user, digest, port, true);
    return result;
}

void ReadLockPeriod()
{
    // Widened to long before multiplying: 300 s gives 300000 ms, and the maximum of 86400 s gives
    // 86400000.
    sessionInfo.lockPeriod = static_cast<long>(LoginSettings::ScreenTimeoutSeconds()) * 1000L;
}

} // namespace LoginFlow
