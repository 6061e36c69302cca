// SignUpAnswers: the front end's answers to the business sign-up pages of
// account management, on the state of ManageState (ManageMoreAnswers.h), so
// that a sign-up the front end accepted shows in the next login's sign-up
// list (D003) and a second one is refused.
//
// Demo data (demo.ini, sections at its end):
//   [signup.manager.N]  manager_no, branch_code (14), name: the customer
//                       managers the check knows
//   [signup.gold]       levels: "<code>|<name>" items split by ";", the rows
//                       of every level answer; fee.<code>: the opening fee
//                       of a level in hundredths
//
// Answers (each starts with the request's bank head; a customer's
// "answer.<KEY>" value "<code>|<message>" refuses that key, as for the
// management answers):
//   D021  manager number 200-207: known: 208-221 branch code, 222-241 name
//         (242 bytes); unknown: "YY2101" "客户经理不存在".
//   E012  branch code 200-213 of a known manager: 200-203 the row count, then
//         rows of 31 (code, name 30); an unknown branch: "YY2102".
//   E011  branch 200-213, level code 214: 200-214 the fee in hundredths
//         (215 bytes); a level without a fee: "YY2103".
//   E010  the customer of ID type 345-346 and number 347-378; already signed
//         for gold: "YY2104" "客户已签约黄金业务".  Accepted: a gold sign-up
//         record (account 200-231, business account = the trading code)
//         joins the customer's sign-ups; 234 bytes: 200-215 serial number,
//         216-225 the gold trading code (the typed one, else "HJ" and the
//         last 8 digits of the account), 226-233 today "%Y%m%d".
//   A001  the customer of ID type 200-201 and number 202-231; already signed
//         for fund: "YY2105" "客户已签约基金业务"; a manager number 298-307
//         the check does not know: "YY2101".  Accepted: a fund sign-up record
//         (list item 3 = the manager's branch code, the fund account of later
//         requests; agent name 553-572, ID type 573-574, ID number 575-604)
//         joins the customer's sign-ups; 241 bytes.
//
// Threading: the answers run on the front end's route threads; the state is
// ManageState's.
#pragma once

#include "frontsim/HandlerTable.h"
#include "frontsim/ManageMoreAnswers.h"

#include <memory>

namespace frontsim {

void RegisterSignUpAnswers(HandlerTable& table, std::shared_ptr<ManageState> state);

} // namespace frontsim
