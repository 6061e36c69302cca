/*
 * Binds each login and base-table record to its field list. GOLD_RECORD_FIELDS builds the record's
 * Fields() from the matching GOLD_FIELDS_ macro, and each Pack or Unpack passes that list to
 * gold::PackFields or gold::UnpackFields. The keys and the order of the parameters therefore come
 * from the list alone, and every Unpack returns 0 whatever the answer holds.
 */
#include "GoldBaseRecords.h"

// Adding, renaming or reordering a field means changing GOLD_FIELDS_tagReq1006 in the header; the
// keys padded with trailing blanks come from there too.
GOLD_RECORD_FIELDS(tagReq1006, GOLD_FIELDS_tagReq1006)
void tagReq1006::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1006>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp1006, GOLD_FIELDS_tagRsp1006)
int tagRsp1006::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1006>(packet, *this, Fields());
    // The result is 0 even when keys are missing, and missing fields keep their earlier values, so
    // a reused record carries old data forward.
    return 0;
}

GOLD_RECORD_FIELDS(tagReq1007, GOLD_FIELDS_tagReq1007)
void tagReq1007::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1007>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp1007, GOLD_FIELDS_tagRsp1007)
int tagRsp1007::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1007>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq1001, GOLD_FIELDS_tagReq1001)
void tagReq1001::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1001>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp1001, GOLD_FIELDS_tagRsp1001)
int tagRsp1001::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1001>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq1002, GOLD_FIELDS_tagReq1002)
void tagReq1002::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1002>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp1002, GOLD_FIELDS_tagRsp1002)
int tagRsp1002::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1002>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq1004, GOLD_FIELDS_tagReq1004)
void tagReq1004::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1004>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp1004, GOLD_FIELDS_tagRsp1004)
int tagRsp1004::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1004>(packet, *this, Fields());
    return 0;
}

// Packs the login fields in list order, user_pwd among them, the same way as any other text field.
GOLD_RECORD_FIELDS(tagReq8001, GOLD_FIELDS_tagReq8001)
void tagReq8001::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq8001>(packet, *this, Fields());
}

// The 8001 answer list begins with rsp_msg, not oper_flag, so its read order differs from the
// other answers.
GOLD_RECORD_FIELDS(tagRsp8001, GOLD_FIELDS_tagRsp8001)
int tagRsp8001::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp8001>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq8002, GOLD_FIELDS_tagReq8002)
void tagReq8002::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq8002>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp8002, GOLD_FIELDS_tagRsp8002)
int tagRsp8002::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp8002>(packet, *this, Fields());
    return 0;
}
