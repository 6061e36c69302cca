// CustomerNames: who the gold side's answers name -- the demo customer who
// logged in last (FrontSim::LoggedIn), so that the gold login, the customer
// answer, the statements and the delivery pages show the same customer as
// the main window, and whose day the gold trading answers keep.  Values are
// GBK; an empty value keeps the data set's.
//
// MaskAccountNo is the masked form in which statements carry a bank account:
// longer than 8 characters, the first 4, one "*" for each character beyond 8
// and the last 4; otherwise unchanged.
#pragma once

#include <functional>
#include <string>

namespace frontsim {

struct CustomerNames {
    std::string name;
    std::string bankAccount;
    std::string id;   // the user id of the login
};

using CustomerSource = std::function<CustomerNames()>;

std::string MaskAccountNo(const std::string& account);

} // namespace frontsim
