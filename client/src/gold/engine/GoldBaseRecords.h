// The gold login and base-table records: the login "8001" and logout "8002",
// the table downloads "1001" (code tables), "1002" (contracts), "1004"
// (delivery varieties), "1006" (stores) and "1007" (cities).
//
// Every record is a struct of public fields named after their keys, built
// from one field list (GoldFields.h): a request's Pack adds one parameter
// per field in list order, an answer's Unpack reads them back in the same
// order and leaves a field whose key the answer lacks as it was.  Texts and
// containers start empty, numbers at 0; the sender fills oper_flag.
//
// Keys are the server's, spelled exactly: six keys of "1006" carry trailing
// blanks up to 9 characters ("stor_id  ", "addr     ", "tel      ",
// "fax      ", "link_man ", "zip_code "), in the request and in the answer
// alike.  "8001" answers read rsp_msg first, then oper_flag, 22 texts,
// no_affirm_rpt_num (integer), comp_stat and twelve row lists.
//
// tagReq8001 carries the login password digest: it is never logged.
//
// Threading: one record belongs to one thread at a time.
#pragma once

#include "GoldFields.h"
#include "TranHandler.h"

#include "CTradePacket.h"

#define GOLD_FIELDS_tagReq1006(M, P, A) \
    M(Int, oper_flag) \
    P(Text, stor_id, "stor_id  ") \
    M(Text, stor_name) \
    P(Text, addr, "addr     ") \
    P(Text, tel, "tel      ") \
    P(Text, fax, "fax      ") \
    P(Text, link_man, "link_man ") \
    P(Text, zip_code, "zip_code ") \
    M(Text, use_variety_type) \
    M(Text, is_take) \
    M(Text, city_code)
struct tagReq1006 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1006)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1006>> Fields();
};

#define GOLD_FIELDS_tagRsp1006(M, P, A) \
    M(Int, oper_flag) \
    P(Text, stor_id, "stor_id  ") \
    M(Text, stor_name) \
    P(Text, addr, "addr     ") \
    P(Text, tel, "tel      ") \
    P(Text, fax, "fax      ") \
    P(Text, link_man, "link_man ") \
    P(Text, zip_code, "zip_code ") \
    M(Text, use_variety_type) \
    M(Text, is_take) \
    M(Text, city_code) \
    M(Text, rsp_msg) \
    M(Table, htm_stor_info)
struct tagRsp1006 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1006)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1006>> Fields();
};

#define GOLD_FIELDS_tagReq1007(M, P, A) \
    M(Int, oper_flag) \
    M(Text, city_code) \
    M(Text, city_name) \
    M(Text, all_stor_id) \
    M(Text, stor_id_default)
struct tagReq1007 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1007)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1007>> Fields();
};

#define GOLD_FIELDS_tagRsp1007(M, P, A) \
    M(Int, oper_flag) \
    M(Text, city_code) \
    M(Text, city_name) \
    M(Text, all_stor_id) \
    M(Text, stor_id_default) \
    M(Text, rsp_msg) \
    M(Table, htm_code_list)
struct tagRsp1007 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1007)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1007>> Fields();
};

#define GOLD_FIELDS_tagReq1001(M, P, A) \
    M(Int, oper_flag) \
    M(Text, code_type)
struct tagReq1001 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1001)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1001>> Fields();
};

#define GOLD_FIELDS_tagRsp1001(M, P, A) \
    M(Int, oper_flag) \
    M(Text, code_type) \
    M(Text, code_id) \
    M(Text, code_desc) \
    M(Table, htm_code_list)
struct tagRsp1001 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1001)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1001>> Fields();
};

#define GOLD_FIELDS_tagReq1002(M, P, A) \
    M(Int, oper_flag) \
    M(Text, prod_code) \
    M(Text, prod_name) \
    M(Text, variety_type) \
    M(Text, variety_id) \
    M(Double, tick) \
    M(Double, upper_limit_value) \
    M(Double, lower_limit_value) \
    M(Text, active_flag) \
    M(Text, exch_unit) \
    M(Double, measure_unit) \
    M(Text, market_id)
struct tagReq1002 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1002)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1002>> Fields();
};

#define GOLD_FIELDS_tagRsp1002(M, P, A) \
    M(Int, oper_flag) \
    M(Text, prod_code) \
    M(Text, prod_name) \
    M(Text, variety_type) \
    M(Text, variety_id) \
    M(Double, tick) \
    M(Double, upper_limit_value) \
    M(Double, lower_limit_value) \
    M(Text, active_flag) \
    M(Text, exch_unit) \
    M(Double, measure_unit) \
    M(Text, market_id) \
    M(Table, htm_prod_code)
struct tagRsp1002 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1002)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1002>> Fields();
};

#define GOLD_FIELDS_tagReq1004(M, P, A) \
    M(Int, oper_flag) \
    M(Text, variety_id) \
    M(Text, name) \
    M(Text, abbr) \
    M(Text, variety_type) \
    M(Double, min_pickup) \
    M(Double, pickup_base) \
    M(Text, weight_unit) \
    M(Text, destroy_flag)
struct tagReq1004 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq1004)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq1004>> Fields();
};

#define GOLD_FIELDS_tagRsp1004(M, P, A) \
    M(Int, oper_flag) \
    M(Text, variety_id) \
    M(Text, name) \
    M(Text, abbr) \
    M(Text, variety_type) \
    M(Double, min_pickup) \
    M(Double, pickup_base) \
    M(Text, weight_unit) \
    M(Text, destroy_flag) \
    M(Table, htm_variety_list)
struct tagRsp1004 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp1004)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp1004>> Fields();
};

#define GOLD_FIELDS_tagReq8001(M, P, A) \
    M(Int, oper_flag) \
    M(Text, user_type) \
    M(Text, user_id_type) \
    M(Text, user_id) \
    M(Text, user_pwd) \
    M(Text, login_ip) \
    M(Text, ver_num) \
    M(Text, is_down_para) \
    M(Text, bank_no) \
    M(Text, login_server_code)
struct tagReq8001 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq8001)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq8001>> Fields();
};

#define GOLD_FIELDS_tagRsp8001(M, P, A) \
    M(Text, rsp_msg) \
    M(Int, oper_flag) \
    M(Text, check_code) \
    M(Text, member_id) \
    M(Text, member_name) \
    M(Text, branch_id) \
    M(Text, branch_name) \
    M(Text, acct_type) \
    M(Text, user_id) \
    M(Text, user_name) \
    M(Text, sys_date) \
    M(Text, exch_date) \
    M(Text, exch_time) \
    M(Text, last_exch_date) \
    M(Text, version) \
    M(Text, m_sys_stat) \
    M(Text, b_sys_stat) \
    M(Text, first_login) \
    M(Text, need_change_pwd) \
    M(Text, last_login_date) \
    M(Text, last_login_time) \
    M(Text, last_lan_ip) \
    M(Text, last_www_ip) \
    M(Text, exist_login) \
    M(Int, no_affirm_rpt_num) \
    M(Text, comp_stat) \
    M(List, alm_menu_info) \
    M(List, alm_cust_type_id) \
    M(List, alm_take_man_list) \
    M(List, alm_role_list) \
    M(List, alm_code_table_list) \
    M(List, alm_prod_code_list) \
    M(List, alm_variety_list) \
    M(List, alm_city_code_list) \
    M(List, alm_fare_type_list) \
    M(List, alm_query_list) \
    M(List, alm_report_list) \
    M(List, alm_noread_bulletin_list)
struct tagRsp8001 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp8001)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp8001>> Fields();
};

#define GOLD_FIELDS_tagReq8002(M, P, A) \
    M(Int, oper_flag) \
    M(Text, user_type) \
    M(Text, user_id) \
    M(Text, session_id)
struct tagReq8002 : tagReq {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagReq8002)
    void Pack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagReq8002>> Fields();
};

#define GOLD_FIELDS_tagRsp8002(M, P, A) \
    M(Int, oper_flag)
struct tagRsp8002 : tagRsp {
    GOLD_RECORD_MEMBERS(GOLD_FIELDS_tagRsp8002)
    int Unpack(CTradePacket& packet) override;
    static std::span<const ::gold::FieldDesc<tagRsp8002>> Fields();
};
