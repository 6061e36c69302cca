// Field descriptors of the gold records: one table per record of {key, type,
// member}, read by one Pack and one Unpack for every record.
//
// A record lists its fields once, as a macro of three kinds of entries:
//   M(type, name)        member `name`, carried under the key "name"
//   P(type, name, key)   member `name`, carried under another key text
//                        (blank-padded keys such as "stor_id  ")
//   A(type, name, key)   no member: a second key read into the member
//                        `name` declared before (monthly statement keys)
// with type one of Text (std::string), Int (int), Double (double), List
// (ArrayListMsg) and Table (HashtableMsg).  GOLD_RECORD_MEMBERS(list)
// declares the members (numbers start at 0, texts and containers empty);
// GOLD_RECORD_FIELDS(Record, list) defines Record::Fields(), the descriptor
// table in list order.
//
// PackFields adds one parameter per descriptor in order (A entries are read
// only and never packed); UnpackFields reads one parameter per descriptor in
// order, and a key the packet lacks leaves its member as it was.  The
// packet's own number and container readers apply (a number that does not
// parse reads 0, a container text that does not parse leaves it empty).
//
// Threading: the tables are built on first use (thread-safe statics) and
// never change; records belong to one thread at a time.
#pragma once

#include "ArrayListMsg.h"
#include "CPairPacket.h"
#include "HashtableMsg.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace gold {

using Text = std::string;
using Int = int;
using Double = double;
using List = ArrayListMsg;
using Table = HashtableMsg;

enum class EFieldType : unsigned char { Text, Int, Double, List, Table };

template <class R>
struct FieldDesc {
    const char* key = nullptr;
    std::size_t keyLength = 0;   // of key
    EFieldType type = EFieldType::Text;
    bool readOnly = false;
    std::string R::* text = nullptr;
    int R::* integer = nullptr;
    double R::* number = nullptr;
    ArrayListMsg R::* list = nullptr;
    HashtableMsg R::* table = nullptr;
};

template <class R>
constexpr FieldDesc<R> Describe(const char* key, std::string R::* m, bool readOnly = false)
{
    FieldDesc<R> d;
    d.key = key;
    d.keyLength = std::char_traits<char>::length(key);
    d.type = EFieldType::Text;
    d.readOnly = readOnly;
    d.text = m;
    return d;
}

template <class R>
constexpr FieldDesc<R> Describe(const char* key, int R::* m, bool readOnly = false)
{
    FieldDesc<R> d;
    d.key = key;
    d.keyLength = std::char_traits<char>::length(key);
    d.type = EFieldType::Int;
    d.readOnly = readOnly;
    d.integer = m;
    return d;
}

template <class R>
constexpr FieldDesc<R> Describe(const char* key, double R::* m, bool readOnly = false)
{
    FieldDesc<R> d;
    d.key = key;
    d.keyLength = std::char_traits<char>::length(key);
    d.type = EFieldType::Double;
    d.readOnly = readOnly;
    d.number = m;
    return d;
}

template <class R>
constexpr FieldDesc<R> Describe(const char* key, ArrayListMsg R::* m, bool readOnly = false)
{
    FieldDesc<R> d;
    d.key = key;
    d.keyLength = std::char_traits<char>::length(key);
    d.type = EFieldType::List;
    d.readOnly = readOnly;
    d.list = m;
    return d;
}

template <class R>
constexpr FieldDesc<R> Describe(const char* key, HashtableMsg R::* m, bool readOnly = false)
{
    FieldDesc<R> d;
    d.key = key;
    d.keyLength = std::char_traits<char>::length(key);
    d.type = EFieldType::Table;
    d.readOnly = readOnly;
    d.table = m;
    return d;
}

template <class R>
void PackFields(CPairPacket& packet, const R& record, std::span<const FieldDesc<R>> fields)
{
    for (const FieldDesc<R>& f : fields) {
        if (f.readOnly)
            continue;
        switch (f.type) {
        case EFieldType::Text: packet.AddParameter(f.key, record.*(f.text)); break;
        case EFieldType::Int: packet.AddParameter(f.key, record.*(f.integer)); break;
        case EFieldType::Double: packet.AddParameter(f.key, record.*(f.number)); break;
        case EFieldType::List: packet.AddParameter(f.key, record.*(f.list)); break;
        case EFieldType::Table: packet.AddParameter(f.key, record.*(f.table)); break;
        }
    }
}

template <class R>
void UnpackFields(const CPairPacket& packet, R& record, std::span<const FieldDesc<R>> fields)
{
    for (const FieldDesc<R>& f : fields) {
        switch (f.type) {
        case EFieldType::Text: packet.GetParameterVal(f.key, record.*(f.text)); break;
        case EFieldType::Int: packet.GetParameterVal(f.key, record.*(f.integer)); break;
        case EFieldType::Double: packet.GetParameterVal(f.key, record.*(f.number)); break;
        case EFieldType::List: packet.GetParameterVal(f.key, record.*(f.list)); break;
        case EFieldType::Table: packet.GetParameterVal(f.key, record.*(f.table)); break;
        }
    }
}

// For each descriptor of a table whose keys all differ, the packet's value
// under its key -- the first parameter of that key, as UnpackFields reads
// it -- or null when the packet lacks the key.  One pass over the packet
// when it carries its keys in the table's order (as the front end sends
// them), so a caller can find the values first and copy them in later
// (under a lock) in a short step of its own.
template <class R>
void FindFieldValues(const CPairPacket& packet, std::span<const FieldDesc<R>> fields, const std::string** values)
{
    const std::size_t n = fields.size();
    for (std::size_t i = 0; i < n; ++i)
        values[i] = nullptr;
    if (n == 0)
        return;
    std::size_t next = 0;   // the descriptor after the last one found
    for (const CPairPacket::Param& param : packet.Parameters()) {
        const std::string_view key(param.first);
        for (std::size_t k = 0, i = next; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
            if (key == std::string_view(fields[i].key, fields[i].keyLength)) {
                if (values[i] == nullptr)
                    values[i] = &param.second;
                next = i + 1 == n ? 0 : i + 1;
                break;
            }
        }
    }
}

} // namespace gold

#define GOLD_MEMBER_M_(T, name) ::gold::T name{};
#define GOLD_MEMBER_P_(T, name, key) ::gold::T name{};
#define GOLD_MEMBER_A_(T, name, key)
#define GOLD_RECORD_MEMBERS(LIST) LIST(GOLD_MEMBER_M_, GOLD_MEMBER_P_, GOLD_MEMBER_A_)

#define GOLD_DESC_M_(T, name) ::gold::Describe<Self_>(#name, &Self_::name),
#define GOLD_DESC_P_(T, name, key) ::gold::Describe<Self_>(key, &Self_::name),
#define GOLD_DESC_A_(T, name, key) ::gold::Describe<Self_>(key, &Self_::name, true),
#define GOLD_RECORD_FIELDS(Record, LIST)                                                      \
    std::span<const ::gold::FieldDesc<Record>> Record::Fields()                               \
    {                                                                                         \
        using Self_ = Record;                                                                 \
        static const ::gold::FieldDesc<Record> kFields[] = {LIST(GOLD_DESC_M_, GOLD_DESC_P_, GOLD_DESC_A_)}; \
        return kFields;                                                                       \
    }
