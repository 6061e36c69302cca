// The process-wide request header and its setters.
//
// `reqHead` (tagReqHead of the packet library: twelve text fields, each with
// a terminating zero) is copied into every request packet.  ResetReqHead
// gives the defaults: `reserved` zero bytes, `serialNo` blanks, `flagA` "1",
// `commandKey` blanks, `flagB` "1", `flagC` "21", `flagD` "1 ", the rest
// blanks.
//
// Every setter copies the text's bytes into its field, at most the field's
// width, and never touches the terminator or the bytes after the field; it
// does not pad (places beyond the copied bytes keep what they held), and an
// empty text changes nothing.  Callers blank a field first where a shorter
// value follows a longer one.  GetReqHeadSerialNo gives `serialNo` trimmed of
// blanks.  GetRspReturnCode gives an answer header's `returnCode` trimmed.
//
// Threading: the header belongs to the user-interface thread.
#pragma once

#include "PacketHead.h"

#include <string>

extern tagReqHead reqHead;

void ResetReqHead();
void SetReqHeadSerialNo(const std::string& text);
void ClearReqHeadSerialNo();
std::string GetReqHeadSerialNo();
void SetReqHeadFlagA(const std::string& text);
void SetReqHeadCommandKey(const std::string& text);
void SetReqHeadFlagB(const std::string& text);
void SetReqHeadFlagC(const std::string& text);
void SetReqHeadFlagD(const std::string& text);
void SetReqHeadUserId(const std::string& text);
void ClearReqHeadUserId();
void ClearReqHeadBlank4();
void SetReqHeadBranchId(const std::string& text);
void SetReqHeadBranchIdStr(const std::string& text);
void ClearReqHeadBranchId();
void SetReqHeadExt1(const std::string& text);
void ClearReqHeadExt1();
void SetReqHeadExt2(const std::string& text);
void ClearReqHeadExt2();

std::string GetRspReturnCode(const tagRspHead& head);
