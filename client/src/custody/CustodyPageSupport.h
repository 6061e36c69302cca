// CustodyPageSupport - what every custody page does the same way.
//
//   FillCustodyAccountCombo(combo)  empties the combo box, adds the firm name
//                                   of every signed account in list order and
//                                   selects the first (an empty list leaves
//                                   it empty, with no selection)
//   SelectedAccount(combo)          the list entry at the combo's selection,
//                                   or null (no selection, or a position the
//                                   list no longer has)
//   PromptError(text)               the error prompt with OK only
//   TradingPasswordAccepted(page)   runs the trading-password window modally;
//                                   true only when it ended with OK
//   RightAlignedCaptions(page, ids, labels)
//                                   binds the caption statics to transparent
//                                   labels drawn right-aligned (the form
//                                   captions of the query pages)
//   RunCustodyRequest(key, req, rsp, quietCode)
//       sends the request on the custody handler (cgTranHandler):
//       not sent -> ShowCommError(key), kNotSent; the answer's code equal to
//       quietCode (when given) -> kQuiet without a prompt; any other code
//       than "000000" -> CheckRspCode shows the server's message, kRefused;
//       otherwise kDone.
//
// Threading: user-interface thread only; requests block it.
#pragma once

#include "DepositeMagPkt.h"
#include "SessionInfo.h"

#include <memory>
#include <string>
#include <vector>

class CComboBox;
class CGuiLabel;
class CWnd;
struct tagReq;

namespace CustodyPages {

enum class ERequest { kDone, kNotSent, kRefused, kQuiet };

void FillCustodyAccountCombo(CComboBox& combo);
const CustodyAccount* SelectedAccount(const CComboBox& combo);
void PromptError(const std::string& text);
bool TradingPasswordAccepted(CWnd* page);
void RightAlignedCaptions(CWnd* page, const std::vector<unsigned>& ids, std::vector<std::unique_ptr<CGuiLabel>>& labels);
ERequest RunCustodyRequest(const char* key, tagReq& req, DepositeMagPkt::tagCustodyRsp& rsp,
                           const char* quietCode = nullptr);

} // namespace CustodyPages
