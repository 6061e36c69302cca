/*
 * Builds the fixed-width wealth-management requests and splits paged answers into rows. Each
 * request constructor passes its trade code and total size to tagFmReq, which sets the business
 * code on the bank head. The constructor then writes its fields with PutBody, at offsets counted
 * from the end of the head. Any offset a constructor does not write keeps whatever the base put
 * there. For paged answers, SetBody lets the fixed-answer base keep the head and prefix, then cuts
 * rows from the raw text for TotalPages and RowField to read.
 */
#include "FinanceMagPkt.h"

#include "AnswerCount.h"
#include "FixedWidth.h"

namespace FinanceMagPkt {

tagFmReq::tagFmReq(const char* tradeCode, std::size_t size) : tagBankReq(tradeCode, size)
{
    // Set here so every derived request carries the business code before its own body fields are
    // written.
    head.SetBusinessCode(kBusinessCode);
}

// Offsets count within one row as SetBody copied it, not from the bank head.
std::string RowField(const std::string& row, std::size_t offset, std::size_t width)
{
    return FixedWidth::FieldText(row, offset, width);
}

void tagPagedRsp::SetBody(const std::string& raw)
{
    // The base keeps only head plus prefix, because its size is BankHead::kSize + kPrefix, so the
    // rows below must be cut from raw, not from the stored body.
    tagFmRsp::SetBody(raw);
    // Cleared so that a second answer read into the same object does not append to the first
    // answer's rows.
    rows.clear();
    const std::size_t start = BankHead::kSize + kPrefix;
    const AnswerRecords n =
        CountAnswerRecords(BodyField(8, 4), raw.size(), start, rowSize, "FinanceMagPkt::tagPagedRsp::SetBody");
    // Kept apart from the copied count so a caller can tell when the answer declared more rows
    // than it carried.
    declaredCount = n.declared;
    const std::size_t count = n.held;
    rows.reserve(count);
    // Row i starts at start + i * rowSize; with B017's 290-byte rows, the third row starts 580
    // bytes after start.
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(raw.substr(start + i * rowSize, rowSize));
}

int tagPagedRsp::TotalPages() const
{
    return ReadAnswerCount(BodyField(0, 4));
}

tagReq1001::tagReq1001(const tagSignUp1001& v) : tagFmReq("906001", kSize)
{
    PutBody(0, 10, v.customerNo);
    PutBody(10, 2, v.certType);
    PutBody(12, 18, v.certNo);
    PutBody(30, 70, v.customerName);
    PutBody(170, 1, v.custValue1);
    PutBody(171, 8, v.custValue8);
    PutBody(179, 6, v.zip);
    PutBody(185, 200, v.address);
    PutBody(385, 2, v.deliveryWay);
    PutBody(587, 16, v.phone);
    PutBody(603, 11, v.mobile);
    PutBody(614, 60, v.email);
    PutBody(674, 16, v.fax);
    PutBody(690, 10, v.partnerBankNo);
    PutBody(700, 2, v.customerType);
    // Twenty zero characters, sent whatever the sign-up holds; body bytes 100 to 169, 387 to 586
    // and 746 to 765 are never written.
    PutBody(702, 20, "00000000000000000000");
    PutBody(722, 20, v.managerNo);
    PutBody(742, 2, "01");
    PutBody(744, 2, "ZD");
    PutBody(766, 32, v.bankAccount);
}

tagReq1003::tagReq1003(const std::string& product, const std::string& fmAccount, const std::string& settle,
                       const std::string& amount, const std::string& cashRemit, const std::string& dividend,
                       const std::string& maturity, const std::string& force)
    : tagFmReq("906003", kSize)
{
    PutBody(0, 10, product);
    PutBody(14, 10, fmAccount);
    // The same settle value goes into both 32-byte fields, at 24 and at 56; bytes 10 to 13 are not
    // written.
    PutBody(24, 32, settle);
    PutBody(56, 32, settle);
    PutBody(88, 15, amount);
    PutBody(103, 1, cashRemit);
    PutBody(104, 1, dividend);
    PutBody(105, 1, maturity);
    PutBody(106, 2, force);
}

tagReq1004::tagReq1004(const std::string& holdingAccount, const std::string& orderNo, const std::string& amount,
                       const std::string& holdingField, const std::string& product)
    : tagFmReq("906004", kSize)
{
    PutBody(0, 14, holdingAccount);
    PutBody(14, 4, orderNo);
    PutBody(18, 15, amount);
    PutBody(33, 20, holdingField);
    PutBody(53, 10, product);
}

tagReq1005::tagReq1005(const std::string& product, const std::string& holdingAccount, const std::string& name,
                       const std::string& held, const std::string& redeem, const std::string& orderNo)
    : tagFmReq("906005", kSize)
{
    PutBody(0, 10, product);
    PutBody(10, 14, holdingAccount);
    PutBody(24, 200, name);
    PutBody(224, 15, held);
    PutBody(239, 15, redeem);
    PutBody(254, 4, orderNo);
}

// Shared body of B006 and B007; only the trade code passed by tagReq1006 or tagReq1007 differs.
tagReqCancel::tagReqCancel(const char* tradeCode, const std::string& serial, const std::string& kind,
                           const std::string& fmAccount)
    : tagFmReq(tradeCode, kSize)
{
    PutBody(0, 14, serial);
    PutBody(14, 2, kind);
    PutBody(16, 10, fmAccount);
}

tagReq1008::tagReq1008(int page, const std::string& fmAccount, const std::string& from, const std::string& to)
    : tagFmReq("906008", kSize)
{
    // PutPage writes std::to_string(page) into the 4-byte field at body offset 0, so page 3 goes
    // in as "3".
    PutPage(page);
    PutBody(4, 10, fmAccount);
    PutBody(14, 8, from);
    PutBody(22, 8, to);
}

tagReq1009::tagReq1009(int page, const std::string& fmAccount, const std::string& settle, const std::string& kind)
    : tagFmReq("906009", kSize)
{
    PutPage(page);
    PutBody(4, 10, fmAccount);
    PutBody(14, 125, settle);
    PutBody(139, 6, kind);
}

tagReq1010::tagReq1010(int page, const std::string& fmAccount, const std::string& settle)
    : tagFmReq("906010", kSize)
{
    PutPage(page);
    PutBody(4, 10, fmAccount);
    PutBody(14, 1, "N");
    PutBody(15, 125, settle);
}

tagReq1011::tagReq1011(int page, const std::string& customerType) : tagFmReq("906011", kSize)
{
    PutPage(page);
    PutBody(4, 2, customerType);
    PutBody(6, 6, "446000");
}

tagReq1012::tagReq1012(const std::string& product, const std::string& customerType) : tagFmReq("906012", kSize)
{
    PutBody(0, 10, product);
    PutBody(14, 2, customerType);
}

tagReq1013::tagReq1013(const std::string& oldAccount, const std::string& newAccount, const std::string& fmAccount,
                       const std::string& idType, const std::string& idNo, const std::string& loginCode)
    : tagFmReq("906013", kSize)
{
    PutBody(0, 32, oldAccount);
    PutBody(32, 32, newAccount);
    PutBody(64, 10, fmAccount);
    PutBody(74, 2, idType);
    PutBody(76, 18, idNo);
    PutBody(94, 8, loginCode);
}

tagReqOrders::tagReqOrders(const char* tradeCode, int page, const std::string& fmAccount, const std::string& settle)
    : tagFmReq(tradeCode, kSize)
{
    PutPage(page);
    PutBody(4, 10, fmAccount);
    PutBody(14, 125, settle);
}

tagReq1017::tagReq1017(int page, const std::string& idType, const std::string& idNo) : tagFmReq("906017", kSize)
{
    PutPage(page);
    // Body bytes 4 to 13, between the page and the ID type, are left unwritten.
    PutBody(14, 2, idType);
    PutBody(16, 18, idNo);
}

} // namespace FinanceMagPkt
