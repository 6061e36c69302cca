// The records of the gold broadcasts, which are also the elements of the gold
// handler's caches and what its window messages carry.
//
// Each field is read from the broadcast parameter of the same name, case
// included: offsetFlag in tagDeferMatch but offSetFlag in tagDeferOrder,
// LocalOrderNo in tagDeferDeliveryAppMatch, localOrderID in the delivery
// and neutral-warehouse orders.  Orders, quotations and the notice records
// read their fields with UnpackPairs; the four match records keep the
// base's UnpackPairs (which reads nothing) and are read by the handler with
// ReadMatch.  A key the broadcast lacks leaves its field as it was (empty
// text, 0).  Copies copy every field.
//
// tagQuotation holds 42 display texts; QuotationField(i) gives the member of
// field i (0 instID ... 41 sequenceNo) for the packed-quotation decoder.
//
// Threading: one record belongs to one thread at a time.
#pragma once

#include "GoldFields.h"
#include "TranHandler.h"

// The same list is passed to GOLD_RECORD_MEMBERS for the members and to GOLD_RECORD_FIELDS for the
// field table. Adding or renaming one M line therefore changes both the member and the key it is
// read from. Text members are std::string, as QuotationField's return type shows.
#define GOLD_FIELDS_tagSpotMatch(M, P, A) \
    M(Text, matchNo) \
    M(Text, buyOrSell) \
    M(Text, clientID) \
    M(Text, clientType) \
    M(Text, memberID) \
    M(Text, instID) \
    M(Text, matchDate) \
    M(Text, matchTime) \
    M(Double, price) \
    M(Int, volume) \
    M(Text, orderNo) \
    M(Text, localOrderNo) \
    M(Text, matchType)
// Adds only the field table to tagRsp and has no UnpackPairs override.
struct tagSpotMatch : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagSpotMatch)
    static std::span<const ::gold::FieldDesc<tagSpotMatch>> Fields();
};

// The first twelve fields match the spot match. marginRate and rateType are kept as text, not
// numbers.
#define GOLD_FIELDS_tagForwardMatch(M, P, A) \
    M(Text, matchNo) \
    M(Text, buyOrSell) \
    M(Text, clientID) \
    M(Text, clientType) \
    M(Text, memberID) \
    M(Text, instID) \
    M(Text, matchDate) \
    M(Text, matchTime) \
    M(Double, price) \
    M(Int, volume) \
    M(Text, orderNo) \
    M(Text, localOrderNo) \
    M(Text, marginRate) \
    M(Text, rateType)
struct tagForwardMatch : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagForwardMatch)
    static std::span<const ::gold::FieldDesc<tagForwardMatch>> Fields();
};

// The first twelve fields match the spot match, and offsetFlag is added.
#define GOLD_FIELDS_tagDeferMatch(M, P, A) \
    M(Text, matchNo) \
    M(Text, buyOrSell) \
    M(Text, clientID) \
    M(Text, clientType) \
    M(Text, memberID) \
    M(Text, instID) \
    M(Text, matchDate) \
    M(Text, matchTime) \
    M(Double, price) \
    M(Int, volume) \
    M(Text, orderNo) \
    M(Text, localOrderNo) \
    M(Text, offsetFlag)
struct tagDeferMatch : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagDeferMatch)
    static std::span<const ::gold::FieldDesc<tagDeferMatch>> Fields();
};

// Unlike the other matches, this one has no price and no clientType.
#define GOLD_FIELDS_tagDeferDeliveryAppMatch(M, P, A) \
    M(Text, matchNo) \
    M(Text, buyOrSell) \
    M(Text, clientID) \
    M(Text, memberID) \
    M(Text, instID) \
    M(Text, matchDate) \
    M(Text, matchTime) \
    M(Int, volume) \
    M(Text, orderNo) \
    M(Text, LocalOrderNo) \
    M(Text, middleFlag)
struct tagDeferDeliveryAppMatch : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagDeferDeliveryAppMatch)
    static std::span<const ::gold::FieldDesc<tagDeferDeliveryAppMatch>> Fields();
};

// price is the only Double field, and amount and remainAmount are Int. RspMsg is read from the
// broadcast like any other field.
#define GOLD_FIELDS_tagSpotOrder(M, P, A) \
    M(Text, orderNo) \
    M(Text, instID) \
    M(Text, clientID) \
    M(Text, memberID) \
    M(Text, buyOrSell) \
    M(Text, applyDate) \
    M(Text, applyTime) \
    M(Text, traderID) \
    M(Double, price) \
    M(Int, amount) \
    M(Int, remainAmount) \
    M(Text, cancelTime) \
    M(Text, cancelID) \
    M(Text, status) \
    M(Text, matchType) \
    M(Text, endorseInstID) \
    M(Text, localOrderNo) \
    M(Text, RspMsg)
struct tagSpotOrder : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagSpotOrder)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagSpotOrder>> Fields();
};

// Holds the spot order's field names without endorseInstID.
#define GOLD_FIELDS_tagForwardOrder(M, P, A) \
    M(Text, orderNo) \
    M(Text, instID) \
    M(Text, clientID) \
    M(Text, memberID) \
    M(Text, buyOrSell) \
    M(Text, applyDate) \
    M(Text, applyTime) \
    M(Text, traderID) \
    M(Double, price) \
    M(Int, amount) \
    M(Int, remainAmount) \
    M(Text, cancelTime) \
    M(Text, cancelID) \
    M(Text, status) \
    M(Text, localOrderNo) \
    M(Text, matchType) \
    M(Text, RspMsg)
struct tagForwardOrder : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagForwardOrder)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagForwardOrder>> Fields();
};

// Extends the common order fields with offSetFlag, a Double margin and marginType, for 20 fields
// in all.
#define GOLD_FIELDS_tagDeferOrder(M, P, A) \
    M(Text, orderNo) \
    M(Text, clientID) \
    M(Text, instID) \
    M(Text, memberID) \
    M(Text, buyOrSell) \
    M(Text, applyDate) \
    M(Text, applyTime) \
    M(Text, offSetFlag) \
    M(Double, price) \
    M(Int, amount) \
    M(Int, remainAmount) \
    M(Text, cancelTime) \
    M(Text, status) \
    M(Text, localOrderNo) \
    M(Double, margin) \
    M(Text, marginType) \
    M(Text, traderID) \
    M(Text, cancelID) \
    M(Text, matchType) \
    M(Text, RspMsg)
struct tagDeferOrder : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagDeferOrder)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagDeferOrder>> Fields();
};

// A delivery application carries no price. Only amount and remainAmount are numbers.
#define GOLD_FIELDS_tagDeferDeliveryAppOrder(M, P, A) \
    M(Text, orderNo) \
    M(Text, clientID) \
    M(Text, instID) \
    M(Text, buyOrSell) \
    M(Text, applyDate) \
    M(Text, applyTime) \
    M(Int, amount) \
    M(Text, cancelTime) \
    M(Text, status) \
    M(Text, localOrderID) \
    M(Text, memberID) \
    M(Text, traderID) \
    M(Text, cancelID) \
    M(Int, remainAmount) \
    M(Text, RspMsg)
struct tagDeferDeliveryAppOrder : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagDeferDeliveryAppOrder)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagDeferDeliveryAppOrder>> Fields();
};

// Has the same 15 field names as tagDeferDeliveryAppOrder, with memberID listed earlier.
#define GOLD_FIELDS_tagMiddleAppOrder(M, P, A) \
    M(Text, orderNo) \
    M(Text, clientID) \
    M(Text, instID) \
    M(Text, memberID) \
    M(Text, buyOrSell) \
    M(Text, applyDate) \
    M(Text, applyTime) \
    M(Int, amount) \
    M(Text, cancelTime) \
    M(Text, status) \
    M(Text, localOrderID) \
    M(Text, traderID) \
    M(Text, cancelID) \
    M(Int, remainAmount) \
    M(Text, RspMsg)
struct tagMiddleAppOrder : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagMiddleAppOrder)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagMiddleAppOrder>> Fields();
};

// The line order here is QuotationField's index order: bid1 is 10, ask1 is 20, volume is 30 and
// sequenceNo is 41. Inserting or moving a line shifts every later index. kQuotationFieldCount
// states the count separately, so it must be changed with it. Every value, prices and volumes
// included, is kept as display text.
#define GOLD_FIELDS_tagQuotation(M, P, A) \
    M(Text, instID) \
    M(Text, name) \
    M(Text, lastSettle) \
    M(Text, lastClose) \
    M(Text, open) \
    M(Text, high) \
    M(Text, low) \
    M(Text, last) \
    M(Text, close) \
    M(Text, settle) \
    M(Text, bid1) \
    M(Text, bidLot1) \
    M(Text, bid2) \
    M(Text, bidLot2) \
    M(Text, bid3) \
    M(Text, bidLot3) \
    M(Text, bid4) \
    M(Text, bidLot4) \
    M(Text, bid5) \
    M(Text, bidLot5) \
    M(Text, ask1) \
    M(Text, askLot1) \
    M(Text, ask2) \
    M(Text, askLot2) \
    M(Text, ask3) \
    M(Text, askLot3) \
    M(Text, ask4) \
    M(Text, askLot4) \
    M(Text, ask5) \
    M(Text, askLot5) \
    M(Text, volume) \
    M(Text, weight) \
    M(Text, highLimit) \
    M(Text, lowLimit) \
    M(Text, Posi) \
    M(Text, upDown) \
    M(Text, upDownRate) \
    M(Text, turnOver) \
    M(Text, average) \
    M(Text, quoteDate) \
    M(Text, quoteTime) \
    M(Text, sequenceNo)
struct tagQuotation : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagQuotation)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagQuotation>> Fields();
};

// instID names the contract, and the four lot counts are the only values, all read as Int.
#define GOLD_FIELDS_tagDeferDeliveryQuotation(M, P, A) \
    M(Text, instID) \
    M(Int, bidLot) \
    M(Int, askLot) \
    M(Int, midBidLot) \
    M(Int, midAskLot)
struct tagDeferDeliveryQuotation : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagDeferDeliveryQuotation)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagDeferDeliveryQuotation>> Fields();
};

// seq_no is kept as text, not as a number.
#define GOLD_FIELDS_tagTNewBourseBulletin(M, P, A) \
    M(Text, seq_no) \
    M(Text, title) \
    M(Text, content)
struct tagTNewBourseBulletin : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagTNewBourseBulletin)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagTNewBourseBulletin>> Fields();
};

#define GOLD_FIELDS_tagTNewMemberBulletin(M, P, A) \
    M(Text, bulletin_id) \
    M(Text, title)
struct tagTNewMemberBulletin : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagTNewMemberBulletin)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagTNewMemberBulletin>> Fields();
};

// The risk indexes and call_margin are kept as text, so their numbers are not parsed here.
#define GOLD_FIELDS_tagTRiskNotity(M, P, A) \
    M(Text, acct_no) \
    M(Text, risk_idx1) \
    M(Text, risk_idx2) \
    M(Text, call_margin) \
    M(Text, exch_date) \
    M(Text, notify_title) \
    M(Text, notify_content)
struct tagTRiskNotity : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagTRiskNotity)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagTRiskNotity>> Fields();
};

// Carries both trade dates as text, before and after the change.
#define GOLD_FIELDS_tagSysInit(M, P, A) \
    M(Text, old_exch_date) \
    M(Text, new_exch_date)
struct tagSysInit : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagSysInit)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagSysInit>> Fields();
};

#define GOLD_FIELDS_tagSysStat(M, P, A) \
    M(Text, sys_date) \
    M(Text, exch_date) \
    M(Text, m_sys_stat) \
    M(Text, b_sys_stat)
struct tagSysStat : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagSysStat)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagSysStat>> Fields();
};

// oper_flag is the only numeric field, and the risk degrees and grade stay text.
#define GOLD_FIELDS_tagCustRiskDegreeChange(M, P, A) \
    M(Int, oper_flag) \
    M(Text, risk_degree1) \
    M(Text, risk_degree2) \
    M(Text, risk_grade)
struct tagCustRiskDegreeChange : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagCustRiskDegreeChange)
    int UnpackPairs(CPairPacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagCustRiskDegreeChange>> Fields();
};


// Reads a match broadcast into its record (the match records' own
// UnpackPairs read nothing).
template <class Match>
void ReadMatch(const CPairPacket& packet, Match& match)
{
    ::gold::UnpackFields<Match>(packet, match, Match::Fields());
}

// The number of text fields of a quotation and the member of each, in order.
constexpr int kQuotationFieldCount = 42;
// A null result has to be checked before it is used with .*, because applying a null member
// pointer is undefined.
std::string tagQuotation::* QuotationField(int index);
