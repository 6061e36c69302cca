/*
 * Defines each broadcast record's field table by feeding its field list to GOLD_RECORD_FIELDS, and
 * for most records an UnpackPairs that fills the record from a CPairPacket through
 * gold::UnpackFields. The four match records get only a field table here, and ReadMatch uses that
 * table to read them. QuotationField exposes the quotation's table by index for the
 * packed-quotation decoder. Every UnpackPairs defined here returns 0 whatever keys the packet
 * holds.
 */
#include "GoldBroadcastRecords.h"

// Match records get no UnpackPairs override here, so their data is read only through ReadMatch
// with this table.
GOLD_RECORD_FIELDS(tagSpotMatch, GOLD_FIELDS_tagSpotMatch)
GOLD_RECORD_FIELDS(tagForwardMatch, GOLD_FIELDS_tagForwardMatch)
GOLD_RECORD_FIELDS(tagDeferMatch, GOLD_FIELDS_tagDeferMatch)
GOLD_RECORD_FIELDS(tagDeferDeliveryAppMatch, GOLD_FIELDS_tagDeferDeliveryAppMatch)
GOLD_RECORD_FIELDS(tagSpotOrder, GOLD_FIELDS_tagSpotOrder)
int tagSpotOrder::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagSpotOrder>(packet, *this, Fields());
    // The result is always 0, so a packet missing keys is never reported as a failure.
    return 0;
}

GOLD_RECORD_FIELDS(tagForwardOrder, GOLD_FIELDS_tagForwardOrder)
int tagForwardOrder::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagForwardOrder>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagDeferOrder, GOLD_FIELDS_tagDeferOrder)
int tagDeferOrder::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagDeferOrder>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagDeferDeliveryAppOrder, GOLD_FIELDS_tagDeferDeliveryAppOrder)
int tagDeferDeliveryAppOrder::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagDeferDeliveryAppOrder>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagMiddleAppOrder, GOLD_FIELDS_tagMiddleAppOrder)
int tagMiddleAppOrder::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagMiddleAppOrder>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagQuotation, GOLD_FIELDS_tagQuotation)
int tagQuotation::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagQuotation>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagDeferDeliveryQuotation, GOLD_FIELDS_tagDeferDeliveryQuotation)
int tagDeferDeliveryQuotation::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagDeferDeliveryQuotation>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagTNewBourseBulletin, GOLD_FIELDS_tagTNewBourseBulletin)
int tagTNewBourseBulletin::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagTNewBourseBulletin>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagTNewMemberBulletin, GOLD_FIELDS_tagTNewMemberBulletin)
int tagTNewMemberBulletin::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagTNewMemberBulletin>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagTRiskNotity, GOLD_FIELDS_tagTRiskNotity)
int tagTRiskNotity::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagTRiskNotity>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagSysInit, GOLD_FIELDS_tagSysInit)
int tagSysInit::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagSysInit>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagSysStat, GOLD_FIELDS_tagSysStat)
int tagSysStat::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagSysStat>(packet, *this, Fields());
    return 0;
}

GOLD_RECORD_FIELDS(tagCustRiskDegreeChange, GOLD_FIELDS_tagCustRiskDegreeChange)
int tagCustRiskDegreeChange::UnpackPairs(CPairPacket& packet)
{
    ::gold::UnpackFields<tagCustRiskDegreeChange>(packet, *this, Fields());
    return 0;
}


// The field table's order gives the index, so 0 maps to instID, 10 to bid1 and 41 to sequenceNo.
// Index 42, or any negative index, returns nullptr.
std::string tagQuotation::* QuotationField(int index)
{
    const auto fields = tagQuotation::Fields();
    if (index < 0 || index >= static_cast<int>(fields.size()))
        return nullptr;
    // Returns the table entry's text member pointer, which callers apply to a tagQuotation with
    // .*.
    return fields[static_cast<std::size_t>(index)].text;
}
