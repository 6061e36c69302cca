// The gold exchange requests and answers of the trading and query pages
// (paged query "6002", cancellation "4061", customer funds and positions
// "1020", margin transfer "3101", branches "9010", fares "2040", order entry
// "4001" under the keys "4011" to "4048", bulletins "8030"/"8031", risk
// notices "3064", risk degree "3099", password change "2022", forced
// liquidation "3069", statements "6005"/"6007", statement confirmation
// "2201", delivery "5101"/"5103", close-out trial "4071").
//
// Records are built like those of GoldBaseRecords.h: one field list, one
// Pack, one Unpack.  Particular points the server relies on:
//   - tagRsp1020: six "td_" keys carry trailing blanks up to 23 characters
//     (td_long_open_avg_price, td_long_posi_avg_price, td_long_margin,
//     td_short_margin, td_last_settle_price, td_day_settle_price); the keys
//     "hlm_stor_info", "td_day_deli_long_forz" and "td_day_deli_short_forz"
//     are spelled so.
//   - tagRsp3101 reads "Exch_date", "Serial_no", "Acct_no", "Exch_bal".
//   - tagReq4001 writes oper_flag as a text; every other record as a number.
//   - tagReq3064 sends an empty "rsp_msg".
//   - tagReq5103 sends "cust_id" padded with blanks to 13 characters.
//   - tagRsp6007 reads the daily statement tables and then the monthly keys
//     (TitleMonth, AcctSettleRiskMonth, AcctSettleFundMonth,
//     AcctSettleFundDetailMonth, AcctSettleStorageMonth,
//     AcctSettleDeferMonth, AcctSettleSurplusMonth) into the same fields.
//   - tagRsp6005 also reads "rsp_msg", the text of a refusal (logged only).
//   - tagRsp2022 decodes as tagRsp4061, tagRsp8030 as tagRsp8031 and
//     tagRsp3069 as tagRsp3064.
//   - g_rsp1020 is the one answer record of "1020" that the order entry and
//     the customer-information page share; user-interface thread only.
//
// tagReq2022 carries password digests: it is never logged.
#pragma once

#include "GoldFields.h"
#include "TranHandler.h"

#include "CTradePacket.h"

// Each GOLD_FIELDS_ list is expanded twice, by GOLD_RECORD_MEMBERS inside the struct and by
// GOLD_RECORD_FIELDS in GoldRecords.cpp, so one entry both declares the member and carries it.
// Entry order is the order in which Pack adds parameters and Unpack reads them. For M entries the
// member name is the key text, so renaming a member renames the key.
#define GOLD_FIELDS_tagReq6002(M, P, A) \
    M(Int, oper_flag) \
    M(Text, login_branch_id) \
    M(Text, login_teller_id) \
    M(Int, paginal_num) \
    M(Int, curr_page) \
    M(Text, query_id) \
    M(List, alm_view_field)
// Only Pack is overridden; all seven entries are packed, so alm_view_field is added even when the
// caller leaves the list empty, and oper_flag, paginal_num and curr_page go out as 0 unless set.
struct tagReq6002 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq6002)
    void Pack(CTradePacket& packet) override;
    // Defined by GOLD_RECORD_FIELDS in GoldRecords.cpp; the span points into a function-local
    // static array, so it stays valid after the call and is shared by every tagReq6002.
    static std::span<const ::gold::FieldDesc<tagReq6002>> Fields();
};

// page_count appears only in the answer; any of these keys missing from the packet leaves its
// member at the previous value, so a record reused across pages can keep an old count.
#define GOLD_FIELDS_tagRsp6002(M, P, A) \
    M(Int, oper_flag) \
    M(Int, paginal_num) \
    M(Int, page_count) \
    M(Int, curr_page) \
    M(List, alm_result)
struct tagRsp6002 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp6002)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp6002>> Fields();
};

#define GOLD_FIELDS_tagReq4061(M, P, A) \
    M(Int, oper_flag) \
    M(Text, cancel_order_no)
struct tagReq4061 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq4061)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq4061>> Fields();
};

// The same two-entry table also decodes the password-change answer: tagRsp2022 inherits Fields(),
// which returns FieldDesc<tagRsp4061> descriptors, so no second table is built for it.
#define GOLD_FIELDS_tagRsp4061(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg)
struct tagRsp4061 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp4061)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp4061>> Fields();
};

// Every query switch is a text member that starts empty; PackFields adds each of them regardless,
// so an unset switch is sent as an empty value rather than left out.
#define GOLD_FIELDS_tagReq1020(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, qry_cust_info) \
    M(Text, qry_fund) \
    M(Text, qry_storage) \
    M(Text, qry_forward) \
    M(Text, qry_defer) \
    M(Text, qry_surplus) \
    M(Text, is_check_stat)
struct tagReq1020 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1020)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1020>> Fields();
};

// Apart from oper_flag and the three tables, every entry is a Text, so balances, amounts and
// prices arrive unparsed and callers convert them. The P entries keep the member name while the
// key carries the blanks: "td_long_margin" is 14 characters plus 9 blanks, 23 in all, and
// FindFieldValues compares all 23, so a key sent without the blanks is not matched there.
#define GOLD_FIELDS_tagRsp1020(M, P, A) \
    M(Int, oper_flag) \
    M(Text, c_acct_no) \
    M(Text, c_cust_id) \
    M(Text, c_account_no) \
    M(Text, c_open_bank_name) \
    M(Text, c_cust_abbr) \
    M(Text, c_b_fare_model_id) \
    M(Text, c_m_fare_model_id) \
    M(Text, c_acct_type) \
    M(Text, c_ocma_flag) \
    M(Text, c_acct_stat) \
    M(Text, c_broker_acct_no) \
    M(Text, c_cert_type) \
    M(Text, c_cert_num) \
    M(Text, c_branch_id) \
    M(Text, c_trans_check_info) \
    M(Text, f_currency_id) \
    M(Text, f_curr_bal) \
    M(Text, f_can_use_bal) \
    M(Text, f_can_get_bal) \
    M(Text, f_in_bal) \
    M(Text, f_out_bal) \
    M(Text, f_buy_bal) \
    M(Text, f_sell_bal) \
    M(Text, f_exch_froz_bal) \
    M(Text, f_posi_margin) \
    M(Text, f_base_margin) \
    M(Text, f_take_margin) \
    M(Text, f_stor_margin) \
    M(Text, f_pt_reserve) \
    M(Text, f_ag_margin) \
    M(Text, f_forward_froz) \
    M(Text, f_exch_fare) \
    M(Text, s_variety_id) \
    M(Text, s_curr_amt) \
    M(Text, s_can_use_amt) \
    M(Text, s_can_get_amt) \
    M(Text, s_day_deposit) \
    M(Text, s_day_draw) \
    M(Text, s_real_buy_amt) \
    M(Text, s_real_sell_amt) \
    M(Text, s_entr_sell_amt) \
    M(Text, s_app_froz_amt) \
    M(Text, s_unit_cost) \
    M(Text, t5_prod_code) \
    M(Text, t5_long_amt) \
    M(Text, t5_short_amt) \
    M(Text, t5_can_use_long) \
    M(Text, t5_can_use_short) \
    M(Text, t5_day_open_long) \
    M(Text, t5_day_open_short) \
    M(Text, td_prod_code) \
    M(Text, td_long_amt) \
    M(Text, td_short_amt) \
    M(Text, td_can_use_long) \
    M(Text, td_can_use_short) \
    M(Text, td_day_open_long) \
    M(Text, td_day_open_short) \
    M(Text, td_day_cov_long) \
    M(Text, td_day_cov_short) \
    M(Text, td_day_deli_long) \
    M(Text, td_day_deli_short) \
    M(Text, td_day_cov_long_froz) \
    M(Text, td_day_cov_short_froz) \
    M(Text, td_day_deli_long_forz) \
    M(Text, td_day_deli_short_forz) \
    P(Text, td_long_open_avg_price, "td_long_open_avg_price ") \
    M(Text, td_short_open_avg_price) \
    P(Text, td_long_posi_avg_price, "td_long_posi_avg_price ") \
    M(Text, td_short_posi_avg_price) \
    P(Text, td_long_margin, "td_long_margin         ") \
    P(Text, td_short_margin, "td_short_margin        ") \
    P(Text, td_last_settle_price, "td_last_settle_price   ") \
    P(Text, td_day_settle_price, "td_day_settle_price    ") \
    M(Text, r_surplus) \
    M(Text, r_risk_index) \
    M(Text, r_risk_level) \
    M(Text, rsp_msg) \
    M(Table, hlm_stor_info) \
    M(Table, htm_t5_info) \
    M(Table, htm_td_info)
// Besides the records built per request, the global g_rsp1020 has this type; because Unpack
// overwrites only keys present in the packet, a second "1020" answer that omits htm_td_info leaves
// the first answer's table in place.
struct tagRsp1020 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1020)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1020>> Fields();
};

// exch_bal is a Double here while the answer's Exch_bal is a Text, so the amount is sent as a
// number and read back as the server's text.
#define GOLD_FIELDS_tagReq3101(M, P, A) \
    M(Int, oper_flag) \
    M(Text, serial_no) \
    M(Text, acct_no) \
    M(Text, access_way) \
    M(Double, exch_bal) \
    M(Text, remark) \
    M(Text, fund_pwd) \
    M(Text, branch_id) \
    M(Text, grade_id) \
    M(Text, o_term_type) \
    M(Text, send_stat)
struct tagReq3101 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq3101)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq3101>> Fields();
};

// The capitalised entries are M entries, so their member names are the key texts; writing them as
// exch_date or acct_no would change the keys read. htm_result is read as a table alongside the
// flat fields.
#define GOLD_FIELDS_tagRsp3101(M, P, A) \
    M(Int, oper_flag) \
    M(Text, Exch_date) \
    M(Text, Serial_no) \
    M(Text, Acct_no) \
    M(Text, bank_no) \
    M(Text, f_busi_type) \
    M(Text, access_way) \
    M(Text, out_account_no) \
    M(Text, in_account_no) \
    M(Text, Exch_bal) \
    M(Text, check_stat1) \
    M(Text, check_stat2) \
    M(Text, send_stat) \
    M(Text, in_account_flag) \
    M(Text, remark) \
    M(Text, bk_plat_date) \
    M(Text, bk_seq_no) \
    M(Text, bk_rsp_code) \
    M(Text, bk_rsp_msg) \
    M(Text, o_term_type) \
    M(Text, o_teller_id) \
    M(Text, o_date) \
    M(Text, c_term_type1) \
    M(Text, c_teller_id1) \
    M(Text, c_date1) \
    M(Text, c_term_type2) \
    M(Text, c_teller_id2) \
    M(Text, c_date2) \
    M(Table, htm_result) \
    M(Text, rsp_msg)
struct tagRsp3101 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp3101)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp3101>> Fields();
};

#define GOLD_FIELDS_tagReq9010(M, P, A) \
    M(Int, oper_flag) \
    M(Text, branch_id) \
    M(Text, is_contain_self) \
    M(Text, bank_no)
struct tagReq9010 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq9010)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq9010>> Fields();
};

// The flat branch fields and the htm_branch_info table are read independently; a packet carrying
// only the table leaves the flat fields as they were.
#define GOLD_FIELDS_tagRsp9010(M, P, A) \
    M(Int, oper_flag) \
    M(Text, branch_id) \
    M(Text, branch_name) \
    M(Text, branch_level) \
    M(Text, parent_branch_id) \
    M(Text, bank_no) \
    M(Text, city_code) \
    M(Text, is_self_bank) \
    M(Text, rsp_msg) \
    M(Table, htm_branch_info)
struct tagRsp9010 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp9010)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp9010>> Fields();
};

#define GOLD_FIELDS_tagReq2040(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no)
struct tagReq2040 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq2040)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq2040>> Fields();
};

// The two lists are read under separate keys; if either is missing, that list stays unchanged
// while the other is still read.
#define GOLD_FIELDS_tagRsp2040(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg) \
    M(List, alm_b_fare_list) \
    M(List, alm_m_fare_list)
struct tagRsp2040 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp2040)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp2040>> Fields();
};

// Unlike every other request here, oper_flag is a Text, so an unset flag is packed as an empty
// text rather than 0. entr_price goes out as a double and entr_amount as an int that starts at 0;
// every other entry, auto_send_price included, is a text.
#define GOLD_FIELDS_tagReq4001(M, P, A) \
    M(Text, oper_flag) \
    M(Text, client_serial_no) \
    M(Text, acct_no) \
    M(Text, cust_id) \
    M(Text, bank_no) \
    M(Text, b_market_id) \
    M(Text, prod_code) \
    M(Text, offset_flag) \
    M(Text, deli_flag) \
    M(Text, bs) \
    M(Double, entr_price) \
    M(Int, entr_amount) \
    M(Text, cov_type) \
    M(Text, match_type) \
    M(Text, src_match_no) \
    M(Text, order_send_type) \
    M(Text, auto_send_time_s) \
    M(Text, auto_send_time_e) \
    M(Text, auto_send_stat_s) \
    M(Text, auto_send_stat_t) \
    M(Text, auto_send_way) \
    M(Text, auto_send_comp) \
    M(Text, auto_send_price)
struct tagReq4001 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq4001)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq4001>> Fields();
};

// This answer has no oper_flag entry, so an oper_flag key in the packet is not read into the
// record.
#define GOLD_FIELDS_tagRsp4001(M, P, A) \
    M(Text, rsp_msg) \
    M(Text, client_serial_no) \
    M(Text, local_order_no)
struct tagRsp4001 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp4001)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp4001>> Fields();
};

// The 8031 and 8030 requests share this shape, except that 8031 sends bulletin_id where 8030 sends
// seq_no.
#define GOLD_FIELDS_tagReq8031(M, P, A) \
    M(Int, oper_flag) \
    M(Text, bulletin_id) \
    M(Text, title) \
    M(Text, s_exch_date) \
    M(Text, e_exch_date)
struct tagReq8031 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq8031)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq8031>> Fields();
};

#define GOLD_FIELDS_tagRsp8031(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg) \
    M(List, alm_result)
struct tagRsp8031 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp8031)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp8031>> Fields();
};

#define GOLD_FIELDS_tagReq8030(M, P, A) \
    M(Int, oper_flag) \
    M(Text, seq_no) \
    M(Text, title) \
    M(Text, s_exch_date) \
    M(Text, e_exch_date)
struct tagReq8030 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq8030)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq8030>> Fields();
};

// rsp_msg is an M entry of a request, so Pack adds it with whatever the member holds; a record
// reused after setting it would send that text instead of an empty one.
#define GOLD_FIELDS_tagReq3064(M, P, A) \
    M(Int, oper_flag) \
    M(Text, branch_id) \
    M(Text, begin_time) \
    M(Text, end_time) \
    M(Text, acct_no) \
    M(Text, tip_type) \
    M(Text, rsp_msg)
struct tagReq3064 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq3064)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq3064>> Fields();
};

// rsp_msg follows alm_result here, the reverse of most answers; the order matters to
// FindFieldValues, which finds the values in one pass only when the packet sends the keys in this
// order.
#define GOLD_FIELDS_tagRsp3064(M, P, A) \
    M(Int, oper_flag) \
    M(List, alm_result) \
    M(Text, rsp_msg)
struct tagRsp3064 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp3064)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp3064>> Fields();
};

// Only oper_flag is sent, so a record left at its default packs the single value 0.
#define GOLD_FIELDS_tagReq3099(M, P, A) \
    M(Int, oper_flag)
struct tagReq3099 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq3099)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq3099>> Fields();
};

#define GOLD_FIELDS_tagRsp3099(M, P, A) \
    M(Int, oper_flag) \
    M(Text, risk_degree) \
    M(Text, risk_grade) \
    M(Text, rsp_msg)
struct tagRsp3099 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp3099)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp3099>> Fields();
};

// The four password texts are packed exactly as the caller set them; PackFields does not transform
// them, so any digest must be computed before Pack.
#define GOLD_FIELDS_tagReq2022(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, acct_type) \
    M(Text, old_exch_pwd) \
    M(Text, exch_pwd) \
    M(Text, old_fund_pwd) \
    M(Text, fund_pwd)
struct tagReq2022 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq2022)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq2022>> Fields();
};

#define GOLD_FIELDS_tagReq3069(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, instid) \
    M(Text, gene_type) \
    M(Text, begin_date) \
    M(Text, end_date) \
    M(List, order_status_set)
struct tagReq3069 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq3069)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq3069>> Fields();
};

#define GOLD_FIELDS_tagReq6005(M, P, A) \
    M(Int, oper_flag) \
    M(Text, report_id) \
    M(Text, c_rdlc_ver)
struct tagReq6005 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq6005)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq6005>> Fields();
};

// cell_num and the two cell_inv_ sizes are read as ints, the only numbers in this answer besides
// oper_flag; alm_data_source and alm_options are lists.
#define GOLD_FIELDS_tagRsp6005(M, P, A) \
    M(Int, oper_flag) \
    M(Text, report_id) \
    M(Text, report_name) \
    M(Int, cell_num) \
    M(Int, cell_inv_width) \
    M(Int, cell_inv_height) \
    M(Text, s_rdlc_ver) \
    M(List, alm_data_source) \
    M(List, alm_options) \
    M(Text, rsp_msg)
struct tagRsp6005 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp6005)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp6005>> Fields();
};

// alm_ds_list is packed as a list; the answer's Unpack does not depend on which data sets it
// names, since tagRsp6007 tries all of its keys every time.
#define GOLD_FIELDS_tagReq6007(M, P, A) \
    M(Int, oper_flag) \
    M(Text, exch_date) \
    M(List, alm_ds_list)
struct tagReq6007 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq6007)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq6007>> Fields();
};

// Each A entry reuses the member declared by the M entry of the same name, so an A entry without a
// matching M entry in the list would not compile. The A entries come last, so when both keys
// arrive, for example "AcctSettleFund" and "AcctSettleFundMonth", the monthly table is read second
// and is what AcctSettleFund holds. AcctSettleForward, AcctSettleMatchFlow and
// AcctSettleFundInOutFlow have no monthly key and keep only the daily value.
#define GOLD_FIELDS_tagRsp6007(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg) \
    M(Table, Title) \
    M(Table, AcctSettleRisk) \
    M(Table, AcctSettleFund) \
    M(Table, AcctSettleFundDetail) \
    M(Table, AcctSettleStorage) \
    M(Table, AcctSettleForward) \
    M(Table, AcctSettleDefer) \
    M(Table, AcctSettleSurplus) \
    M(Table, AcctSettleMatchFlow) \
    M(Table, AcctSettleFundInOutFlow) \
    A(Table, Title, "TitleMonth") \
    A(Table, AcctSettleRisk, "AcctSettleRiskMonth") \
    A(Table, AcctSettleFund, "AcctSettleFundMonth") \
    A(Table, AcctSettleFundDetail, "AcctSettleFundDetailMonth") \
    A(Table, AcctSettleStorage, "AcctSettleStorageMonth") \
    A(Table, AcctSettleDefer, "AcctSettleDeferMonth") \
    A(Table, AcctSettleSurplus, "AcctSettleSurplusMonth")
// The record holds ten tables; the seven A entries add descriptors but no members.
struct tagRsp6007 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp6007)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp6007>> Fields();
};

#define GOLD_FIELDS_tagReq2201(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, affirm_date)
struct tagReq2201 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq2201)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq2201>> Fields();
};

#define GOLD_FIELDS_tagRsp2201(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg) \
    M(Text, affirm_date)
struct tagRsp2201 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp2201)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp2201>> Fields();
};

// Every entry but oper_flag is a text, app_amount and app_pwd included, so quantities and the
// password are packed exactly as the caller formats them.
#define GOLD_FIELDS_tagReq5101(M, P, A) \
    M(Int, oper_flag) \
    M(Text, local_sheet_no) \
    M(Text, sheet_no) \
    M(Text, acct_no) \
    M(Text, cust_id) \
    M(Text, variety_id) \
    M(Text, app_amount) \
    M(Text, city_code) \
    M(Text, stor_id) \
    M(Text, take_man) \
    M(Text, cert_type_id) \
    M(Text, cert_num) \
    M(Text, app_pwd) \
    M(Text, app_record) \
    M(Text, take_date) \
    M(Text, start_date) \
    M(Text, end_date)
struct tagReq5101 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq5101)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq5101>> Fields();
};

// A wide flat answer plus htm_take_sheet_detail; it is the only answer here that reads rsp_code as
// well as rsp_msg.
#define GOLD_FIELDS_tagRsp5101(M, P, A) \
    M(Int, oper_flag) \
    M(Text, local_sheet_no) \
    M(Text, sheet_no) \
    M(Text, acct_no) \
    M(Text, cust_id) \
    M(Text, variety_id) \
    M(Text, app_amount) \
    M(Text, draw_type) \
    M(Text, self_draw) \
    M(Text, trade_draw) \
    M(Text, city_code) \
    M(Text, stor_id) \
    M(Text, take_man) \
    M(Text, cert_type_id) \
    M(Text, cert_num) \
    M(Text, app_record) \
    M(Text, app_date) \
    M(Text, app_time) \
    M(Text, app_exch_date) \
    M(Text, app_start_date) \
    M(Text, app_end_date) \
    M(Text, due_take_date) \
    M(Text, stat) \
    M(Text, cancel_date) \
    M(Text, cancel_time) \
    M(Text, cancel_exch_date) \
    M(Text, cancel_record) \
    M(Text, send_stat) \
    M(Text, take_margin) \
    M(Text, is_other_take) \
    M(Text, take_affirm) \
    M(Text, rsp_code) \
    M(Text, rsp_msg) \
    M(Table, htm_take_sheet_detail)
struct tagRsp5101 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp5101)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp5101>> Fields();
};

// The P entry keeps the member name cust_id while its key is "cust_id" (7 characters) plus 6
// blanks, 13 in all; callers still set cust_id, and only the table holds the padded key.
#define GOLD_FIELDS_tagReq5103(M, P, A) \
    M(Int, oper_flag) \
    M(Text, local_sheet_no) \
    M(Text, sheet_no) \
    M(Text, acct_no) \
    P(Text, cust_id, "cust_id      ") \
    M(Text, start_date) \
    M(Text, end_date)
struct tagReq5103 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq5103)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq5103>> Fields();
};

// The take-sheet details come back as a list under alm_take_sheet_detail, whereas tagRsp5101 reads
// htm_take_sheet_detail as a table.
#define GOLD_FIELDS_tagRsp5103(M, P, A) \
    M(Int, oper_flag) \
    M(Text, rsp_msg) \
    M(List, alm_take_sheet_detail)
struct tagRsp5103 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp5103)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp5103>> Fields();
};

// cov_price is a text but cov_amount an int, so the price is sent as the caller formats it and an
// unset amount as 0.
#define GOLD_FIELDS_tagReq4071(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, prod_code) \
    M(Text, cov_bs) \
    M(Text, cov_price) \
    M(Int, cov_amount)
struct tagReq4071 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq4071)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq4071>> Fields();
};

// acct_no and prod_code come back in the answer; every value except oper_flag is a text.
#define GOLD_FIELDS_tagRsp4071(M, P, A) \
    M(Int, oper_flag) \
    M(Text, acct_no) \
    M(Text, cust_abbr) \
    M(Text, prod_code) \
    M(Text, remain_long) \
    M(Text, remain_short) \
    M(Text, cov_exch_fare) \
    M(Text, cov_surplus) \
    M(Text, can_use_bal) \
    M(Text, rsp_msg)
struct tagRsp4071 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp4071)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp4071>> Fields();
};

// These derived records add no fields: they inherit Unpack and Fields(), whose table describes
// only base-class members. A member added to one of them would therefore not be read unless it got
// its own list, table and Unpack.
struct tagRsp2022 : tagRsp4061 {};
struct tagRsp8030 : tagRsp8031 {};
struct tagRsp3069 : tagRsp3064 {};

// Defined in GoldRecords.cpp; every file that includes this header refers to that one object.
extern tagRsp1020 g_rsp1020;
