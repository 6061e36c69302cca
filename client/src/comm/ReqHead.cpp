#include "ReqHead.h"

#include "strutils.h"

#include <algorithm>
#include <cstring>

tagReqHead reqHead{};

namespace {

// Copies at most the field's width (its size without the terminator).
template <std::size_t N>
void SetField(char (&field)[N], const std::string& text)
{
    const std::size_t n = std::min(text.size(), N - 1);
    if (n > 0)
        std::memcpy(field, text.data(), n);
}

template <std::size_t N>
void Blank(char (&field)[N])
{
    std::memset(field, ' ', N - 1);
    field[N - 1] = '\0';
}

template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N - 1));
}

} // namespace

void ResetReqHead()
{
    std::memset(&reqHead, 0, sizeof reqHead);
    Blank(reqHead.serialNo);
    std::memcpy(reqHead.flagA, "1", 2);
    Blank(reqHead.commandKey);
    std::memcpy(reqHead.flagB, "1", 2);
    std::memcpy(reqHead.flagC, "21", 3);
    std::memcpy(reqHead.flagD, "1 ", 3);
    Blank(reqHead.userIdField);
    Blank(reqHead.blank4);
    Blank(reqHead.branchId);
    Blank(reqHead.ext1);
    Blank(reqHead.ext2);
}

void SetReqHeadSerialNo(const std::string& text) { SetField(reqHead.serialNo, text); }
void ClearReqHeadSerialNo() { Blank(reqHead.serialNo); }
std::string GetReqHeadSerialNo() { return strutils::trim(FieldText(reqHead.serialNo)); }
void SetReqHeadFlagA(const std::string& text) { SetField(reqHead.flagA, text); }
void SetReqHeadCommandKey(const std::string& text) { SetField(reqHead.commandKey, text); }
void SetReqHeadFlagB(const std::string& text) { SetField(reqHead.flagB, text); }
void SetReqHeadFlagC(const std::string& text) { SetField(reqHead.flagC, text); }
void SetReqHeadFlagD(const std::string& text) { SetField(reqHead.flagD, text); }
void SetReqHeadUserId(const std::string& text) { SetField(reqHead.userIdField, text); }
void ClearReqHeadUserId() { Blank(reqHead.userIdField); }
void ClearReqHeadBlank4() { Blank(reqHead.blank4); }
void SetReqHeadBranchId(const std::string& text) { SetField(reqHead.branchId, text); }
void SetReqHeadBranchIdStr(const std::string& text) { SetField(reqHead.branchId, text); }
void ClearReqHeadBranchId() { Blank(reqHead.branchId); }
void SetReqHeadExt1(const std::string& text) { SetField(reqHead.ext1, text); }
void ClearReqHeadExt1() { Blank(reqHead.ext1); }
void SetReqHeadExt2(const std::string& text) { SetField(reqHead.ext2, text); }
void ClearReqHeadExt2() { Blank(reqHead.ext2); }

std::string GetRspReturnCode(const tagRspHead& head)
{
    return strutils::trim(FieldText(head.returnCode));
}
