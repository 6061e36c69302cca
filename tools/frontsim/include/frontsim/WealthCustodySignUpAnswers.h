// WealthCustodySignUpAnswers: the front end's answers to the
// wealth-management sign-up B001, the securities-firm list C009, the custody
// sign-up C001 and its cancellation C002.  They read and change the
// management state (ManageMoreAnswers.h), so a sign-up shows in the next
// login's sign-up list (D003) and ResetKnobs forgets it.
//
// Data set: "[custody.signup.firms]" rows "<n>=<firm code>|<firm name>", the
// firms of the C009 list in row order.  Its key "answer.C009" (like a
// customer's "answer.<KEY>" for B001, C001 and C002, "<code>|<message>")
// refuses the key.
//
// Answers (each begins with the request's bank head; an unknown customer is
// refused with "YY1002"):
//   C009  "000000", 200 the row count (4), then a 128-byte row per firm:
//         code (8), name (120)
//   B001  the customer of 200-209; a wealth-management sign-up already
//         there: "YY3001" "理财已经签约"; otherwise a sign-up section
//         "[customer.NNN.signup.wN]" is added (business 0601, account from
//         966-997, list "0|LC|1|<number>|", extra the new 10-character
//         wealth-management number "LC" + 8 digits) and the number answered
//         at 200-209 (210 bytes)
//   C001  the customer of 302-303 / 304-335 (ID type and number); a firm
//         code 573-580 not in the firm list: "YY2007" "券商不存在"; a firm
//         this customer is signed with: "YY2008" "该券商已签约"; a fund account
//         581-602 that is not digits: "YY2009" "证券资金台账号错误"; otherwise
//         a section "[customer.NNN.signup.cN]" is added (business 0802, bank
//         account 200-231, "RMB", the firm, extra the fund account, list
//         "0|CG|1|<manager number 674-681>|"); 521 bytes
//   C002  the customer of 300-301 / 302-333; the sign-up with firm code
//         200-207 and fund account 208-229: none gives "YY2006" "该券商未签约";
//         otherwise it is cancelled (its business key emptied, so the sign-up
//         list no longer names a business for it); 240 bytes
//
// Threading: the answers run on the front end's route threads; the state
// has its own lock.
#pragma once

#include "frontsim/HandlerTable.h"
#include "frontsim/ManageMoreAnswers.h"

#include <memory>

namespace frontsim {

void RegisterWealthCustodySignUpAnswers(HandlerTable& table, std::shared_ptr<ManageState> state);

} // namespace frontsim
