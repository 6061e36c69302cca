/*
 * Window-free logic of the account-management pages: entry checks that return the first failure,
 * questionnaire answer gathering, scroll arithmetic, risk-result texts from a D008 answer and the
 * settlement-balance lists. Each function reads only its arguments, so a page passes in control
 * values or a callback and applies the result itself.
 */
#include "ManageForms.h"

#include "CodeTables.h"
#include "FixedWidth.h"
#include "MoneyFormat.h"
#include "TextFormat.h"
#include "Validators.h"
#include "WinScroll.h"

#include <algorithm>

namespace ManageForms {

namespace {

std::optional<CheckFailure> Fail(const char* message, int controlId)
{
    return CheckFailure{CString(message), controlId};
}

// Trailing blanks are dropped before measuring, so padding never counts. For example, "ABC     "
// fits width 3, and an all-blank text trims to empty because npos plus one wraps to 0.
bool FitsWithoutLoss(const std::string& text, std::size_t width)
{
    std::string trimmed = text;
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed.size() <= width;
}

} // namespace

std::optional<CheckFailure> CheckContact(const ContactEntries& e, bool goldSigned)
{
    // Fields are checked top to bottom and the first failure stops the checks. The mobile is
    // checked only when goldSigned is true, so other customers may leave it blank.
    if (e.address.GetLength() > 60)
        return Fail("地址不能大于60个字符！", 1231);
    if (e.address.IsEmpty())
        return Fail("地址不能为空", 1231);
    if (e.zipCode.GetLength() > 6)
        return Fail("邮政编码不能大于6个字符！", 1239);
    if (e.zipCode.IsEmpty())
        return Fail("邮政编码不能为空", 1239);
    if (!IsNumeric(e.zipCode))
        return Fail("邮政编码格式错误", 1239);
    if (e.phone.GetLength() > 20)
        return Fail("联系电话不能大于20个字符！", 1093);
    if (!IsPhone(e.phone))
        return Fail("联系电话格式错误", 1093);
    if (goldSigned) {
        if (e.mobile.GetLength() != 11)
            return Fail("手机号码长度必须11位！", 1244);
        if (!IsNumeric(e.mobile))
            return Fail("手机号码必须是数字", 1244);
        if (!IsMobileNo(e.mobile))
            return Fail("手机号码格式错误", 1244);
    }
    if (e.email.GetLength() > 30)
        return Fail("电子邮箱不能大于30个字符！", 1264);
    if (!IsEmail(e.email))
        return Fail("电子邮箱格式错误", 1264);
    return std::nullopt;
}

std::optional<CheckFailure> CheckPasswords(const CString& oldPassword, const CString& newPassword,
                                           const CString& confirmation)
{
    if (oldPassword.GetLength() < 6 || oldPassword.GetLength() > 10)
        return Fail("原密码长度应在6-10位！", 1040);
    if (newPassword.GetLength() < 6 || newPassword.GetLength() > 10)
        return Fail("新密码长度应在6-10位！", 1041);
    // A mismatch or a reused password gives control 0, so no entry gets focus. These two run only
    // after both lengths pass.
    if (newPassword != confirmation)
        return Fail("两次输入的密码不一致", 0);
    if (newPassword == oldPassword)
        return Fail("新密码不能和旧密码相同", 0);
    return std::nullopt;
}

CString AnswerLetter(int index)
{
    static const char* const letters[] = {"A", "B", "C", "D", "E"};
    return index >= 0 && index < 5 ? CString(letters[index]) : CString();
}

// Letters are appended to whatever answers already holds. A group whose checked id falls outside
// its range (0 when none is checked) ends the loop and leaves the letters gathered so far in
// answers. On success the final Left drops the trailing comma: from an empty start that gives ten
// letters and nine commas, 19 characters.
bool CollectAnswers(const std::function<int(int first, int last)>& checked, CString& answers)
{
    for (const QuestionGroup& g : kQuestionGroups) {
        const int id = checked(g.first, g.last);
        if (id < g.first || id > g.last)
            return false;
        answers += AnswerLetter(id - g.first);
        answers += ",";
    }
    answers = answers.Left(answers.GetLength() - 1);
    return true;
}

int NextScrollPos(int code, int oldPos, int thumbPos)
{
    // Each step is clamped to 0..kScrollMax. For example, page down from 95 gives min(105, 100) =
    // 100.
    switch (code) {
    case SB_LINEUP:
        return std::max(oldPos - 2, 0);
    case SB_LINEDOWN:
        return std::min(oldPos + 2, kScrollMax);
    case SB_PAGEUP:
        return std::max(oldPos - 10, 0);
    case SB_PAGEDOWN:
        return std::min(oldPos + 10, kScrollMax);
    case SB_THUMBPOSITION:
        // The thumb position is returned without clamping.
        return thumbPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return kScrollMax;
    default:
        return oldPos;
    }
}

int WheelScrollPos(int delta, int oldPos)
{
    // A negative delta moves the position towards larger values, further down the page; a positive
    // delta moves it back up.
    if (delta < 0)
        return std::min(oldPos + 2, kScrollMax);
    if (delta > 0)
        return std::max(oldPos - 2, 0);
    return oldPos;
}

int ScrollDelta(int clientHeight, int oldPos, int newPos)
{
    // With height 500, old 10 and new 12 this gives 500 * -2 / 100 = -10 pixels. Multiplying
    // before dividing keeps small steps from rounding to zero.
    return clientHeight * (oldPos - newPos) / 100;
}

RiskResult ResultTexts(const ManagePkt::tagRsp1008& answer, const CString& today)
{
    RiskResult r;
    const CString expiry = answer.ExpiryDate().c_str();
    // This is a plain text comparison. For equal-length yyyymmdd strings it follows date order.
    r.expired = today.Compare(expiry) > 0;
    r.rating = CString("您的风险承受度评级为：") + ManagePkt::Rating(answer).c_str();
    // Keeps the first 8 of the 14 assessment characters, which are the yyyymmdd part.
    const CString assessed = CString(ManagePkt::AssessedAt(answer).c_str()).Left(8);
    r.dates = CString("评估日期：") + FormatDateTime(assessed, false) + "     评估结果有效期至：" +
              FormatDateTime(expiry, false);
    r.explanation = ManagePkt::Explanation(answer).c_str();
    return r;
}

std::vector<BalanceBusiness> BalanceBusinesses(const SessionInfo& s)
{
    std::vector<BalanceBusiness> out;
    const std::pair<const char*, const SignUpRecord*> signUps[] = {
        {"黄金", &s.goldSignUp}, {"基金", &s.fundSignUp}, {"理财", &s.wealthSignUp}};
    // The order is gold, fund, wealth. fields[0] gives the settlement account and fields[1] the
    // currency.
    for (const auto& [name, rec] : signUps) {
        if (rec->isSigned)
            out.push_back({CString(name), CString(rec->fields[0].c_str()), CString(rec->fields[1].c_str())});
    }
    // One custody entry stands for the whole custody list, however many accounts it holds.
    if (!s.custodyAccounts.empty())
        out.push_back({CString("三方存管"), CString(), CString()});
    return out;
}

bool CustodyFirmField(const CustodyAccount& firm, std::string& field, CString& refusal)
{
    // Refuses before touching field, so on false the field keeps its earlier contents. For
    // example, a 9-character firm code is refused.
    if (!FitsWithoutLoss(firm.FirmCode, 8) || !FitsWithoutLoss(firm.FundAccount, 22)) {
        refusal = "券商代码或资金账号超长，无法查询";
        return false;
    }
    // Filling with blanks first leaves the unused tail of each slot as padding.
    field.assign(30, ' ');
    FixedWidth::PutField(field, 0, 8, firm.FirmCode);
    FixedWidth::PutField(field, 8, 22, firm.FundAccount);
    return true;
}

std::vector<BalanceRow> BalanceRows(const ManagePkt::tagRsp1002& answer)
{
    std::vector<BalanceRow> rows;
    rows.reserve(answer.records.size());
    for (const ManagePkt::tagBalanceRecord& rec : answer.records) {
        rows.push_back({FormatScaled(CString(rec.balance.c_str()), 2, 0), CurrencyName(CString(rec.currency.c_str())),
                        CashRemitName(CString(rec.cashRemit.c_str()))});
    }
    return rows;
}

} // namespace ManageForms
