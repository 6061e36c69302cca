/*
 * Defines the shared g_rsp1020 answer record and, for each request and answer record declared in
 * GoldRecords.h, its descriptor table and its Pack or Unpack. GOLD_RECORD_FIELDS expands a
 * record's field list into a Fields() that returns a span over a function-local static table built
 * on the first call. Each Pack passes the record and that table to PackFields, which adds one
 * parameter per packed descriptor in list order; each Unpack passes them to UnpackFields, which
 * tries every descriptor in list order. tagReq8030, tagReq2022 and tagReq3069 get a Pack only
 * here, because their answer records derive from other answer records.
 */
#include "GoldRecords.h"

// Defined once here and default built, so its numbers read 0 and its texts and tables are empty
// until the first "1020" answer is unpacked into it. Each later Unpack overwrites only the keys
// that answer carries, so a key missing from a later answer keeps the previous answer's value.
tagRsp1020 g_rsp1020;

GOLD_RECORD_FIELDS(tagReq6002, GOLD_FIELDS_tagReq6002)
void tagReq6002::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq6002>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp6002, GOLD_FIELDS_tagRsp6002)
int tagRsp6002::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp6002>(packet, *this, Fields());
    // Returns 0 even when the packet carries none of the keys; the record then keeps whatever it
    // held before, so the return value cannot tell an empty answer from a full one.
    return 0;
}

GOLD_RECORD_FIELDS(tagReq4061, GOLD_FIELDS_tagReq4061)
void tagReq4061::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq4061>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp4061, GOLD_FIELDS_tagRsp4061)
int tagRsp4061::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp4061>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq1020, GOLD_FIELDS_tagReq1020)
void tagReq1020::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq1020>(packet, *this, Fields());
}

// Decodes into whichever tagRsp1020 the caller passes, g_rsp1020 included; the six padded keys are
// looked up with their trailing blanks, exactly as the header's list spells them.
GOLD_RECORD_FIELDS(tagRsp1020, GOLD_FIELDS_tagRsp1020)
int tagRsp1020::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp1020>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq3101, GOLD_FIELDS_tagReq3101)
void tagReq3101::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq3101>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp3101, GOLD_FIELDS_tagRsp3101)
int tagRsp3101::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp3101>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq9010, GOLD_FIELDS_tagReq9010)
void tagReq9010::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq9010>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp9010, GOLD_FIELDS_tagRsp9010)
int tagRsp9010::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp9010>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq2040, GOLD_FIELDS_tagReq2040)
void tagReq2040::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq2040>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp2040, GOLD_FIELDS_tagRsp2040)
int tagRsp2040::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp2040>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq4001, GOLD_FIELDS_tagReq4001)
void tagReq4001::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq4001>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp4001, GOLD_FIELDS_tagRsp4001)
int tagRsp4001::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp4001>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq8031, GOLD_FIELDS_tagReq8031)
void tagReq8031::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq8031>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp8031, GOLD_FIELDS_tagRsp8031)
int tagRsp8031::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp8031>(packet, *this, Fields());
    return 0;
}

// Only the request is defined here; the "8030" answer is unpacked by tagRsp8030, which inherits
// tagRsp8031's Unpack and descriptor table.
GOLD_RECORD_FIELDS(tagReq8030, GOLD_FIELDS_tagReq8030)
void tagReq8030::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq8030>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagReq3064, GOLD_FIELDS_tagReq3064)
void tagReq3064::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq3064>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp3064, GOLD_FIELDS_tagRsp3064)
int tagRsp3064::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp3064>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq3099, GOLD_FIELDS_tagReq3099)
void tagReq3099::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq3099>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp3099, GOLD_FIELDS_tagRsp3099)
int tagRsp3099::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp3099>(packet, *this, Fields());
    return 0;
}

// The answer to this request is decoded by tagRsp2022 through the inherited tagRsp4061 table, so
// no table for it appears here.
GOLD_RECORD_FIELDS(tagReq2022, GOLD_FIELDS_tagReq2022)
void tagReq2022::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq2022>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagReq3069, GOLD_FIELDS_tagReq3069)
void tagReq3069::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq3069>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagReq6005, GOLD_FIELDS_tagReq6005)
void tagReq6005::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq6005>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp6005, GOLD_FIELDS_tagRsp6005)
int tagRsp6005::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp6005>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq6007, GOLD_FIELDS_tagReq6007)
void tagReq6007::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq6007>(packet, *this, Fields());
}

// All nineteen descriptors are tried on each Unpack, the seven read-only monthly ones included;
// the readOnly flag only makes PackFields skip them.
GOLD_RECORD_FIELDS(tagRsp6007, GOLD_FIELDS_tagRsp6007)
int tagRsp6007::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp6007>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq2201, GOLD_FIELDS_tagReq2201)
void tagReq2201::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq2201>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp2201, GOLD_FIELDS_tagRsp2201)
int tagRsp2201::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp2201>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq5101, GOLD_FIELDS_tagReq5101)
void tagReq5101::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq5101>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp5101, GOLD_FIELDS_tagRsp5101)
int tagRsp5101::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp5101>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq5103, GOLD_FIELDS_tagReq5103)
void tagReq5103::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq5103>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp5103, GOLD_FIELDS_tagRsp5103)
int tagRsp5103::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp5103>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagReq4071, GOLD_FIELDS_tagReq4071)
void tagReq4071::Pack(CTradePacket& packet)
{
    ::gold::PackFields<tagReq4071>(packet, *this, Fields());
}

GOLD_RECORD_FIELDS(tagRsp4071, GOLD_FIELDS_tagRsp4071)
int tagRsp4071::Unpack(CTradePacket& packet)
{
    ::gold::UnpackFields<tagRsp4071>(packet, *this, Fields());
    return 0;
}
