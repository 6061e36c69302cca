// CPairPacket: a packet of key=value parameters with a command id.
//
// Parameters keep their insertion order; adding a key that is present replaces
// its value.  Keys and values are byte strings (any byte, GBK, CR/LF, blanks
// at either end).  Keys longer than 9999 bytes or values longer than 99999999
// bytes are refused (-1).  Numbers are stored as their decimal text (doubles in
// the shortest form that reads back exactly); containers as their text form.
// GetParameterVal returns 0 when the key is present (the out value is then
// set; a non-numeric text reads as 0 for the number forms, a container text
// that does not parse leaves the container empty and returns -1) and -1 when
// it is absent (the out value is untouched).  The character-buffer forms copy
// at most size-1 bytes and always terminate.  Print writes key, pairSep,
// value for each parameter, joined by itemSep ("k=v#k2=v2"); it is meant for
// logs and does not escape.  Wire format (a pair block): MerrowFormat.h.
#pragma once

#include "CPacket.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class ArrayListMsg;
class HashtableMsg;

class CPairPacket : public CPacket {
public:
    CPairPacket() = default;
    explicit CPairPacket(const std::string& cmdId) : m_cmdId(cmdId) {}

    const char* Encode(unsigned int& len) override;
    int Decode(const char* data, unsigned int len) override;
    std::string GetCmdID() const override { return m_cmdId; }
    // The command id without a copy.
    const std::string& CmdId() const { return m_cmdId; }
    void SetCmdID(const std::string& cmdId) { m_cmdId = cmdId; }

    int AddParameter(const std::string& key, const std::string& value);
    int AddParameter(const std::string& key, const char* value);
    int AddParameter(const std::string& key, int value);
    int AddParameter(const std::string& key, unsigned int value);
    int AddParameter(const std::string& key, long value);
    int AddParameter(const std::string& key, long long value);
    int AddParameter(const std::string& key, unsigned long value);
    int AddParameter(const std::string& key, unsigned long long value);
    int AddParameter(const std::string& key, double value);
    int AddParameter(const std::string& key, const ArrayListMsg& value);
    int AddParameter(const std::string& key, const HashtableMsg& value);

    int GetParameterVal(const std::string& key, std::string& value) const;
    int GetParameterVal(const std::string& key, char* buf, std::size_t size) const;
    template <std::size_t N>
    int GetParameterVal(const std::string& key, char (&buf)[N]) const
    {
        return GetParameterVal(key, buf, N);
    }
    int GetParameterVal(const std::string& key, int& value) const;
    int GetParameterVal(const std::string& key, unsigned int& value) const;
    int GetParameterVal(const std::string& key, long& value) const;
    int GetParameterVal(const std::string& key, long long& value) const;
    int GetParameterVal(const std::string& key, unsigned long& value) const;
    int GetParameterVal(const std::string& key, unsigned long long& value) const;
    int GetParameterVal(const std::string& key, double& value) const;
    int GetParameterVal(const std::string& key, ArrayListMsg& value) const;
    int GetParameterVal(const std::string& key, HashtableMsg& value) const;

    bool HasParameter(const std::string& key) const { return Find(key) != nullptr; }
    int RemoveParameter(const std::string& key);
    std::vector<std::string> GetKeys() const;
    std::size_t ParameterCount() const { return m_params.size(); }
    // The parameters in wire order (a decoded packet may repeat a key; the
    // accessors above read its first one).
    using Param = std::pair<std::string, std::string>;
    const std::vector<Param>& Parameters() const { return m_params; }
    void ClearParameters() { m_params.clear(); }
    std::string Print(const std::string& pairSep = "=", const std::string& itemSep = "#") const;

protected:
    const std::string* Find(const std::string& key) const;
    // Appends the parameters in wire form.
    void EncodeParams(std::string& out) const;
    // Reads parameters from [p, end) to its end; false when malformed.
    static bool DecodeParams(const char* p, const char* end, std::vector<Param>& out);

    std::string m_cmdId;
    std::vector<Param> m_params;
    std::string m_wire;    // last encoding
};
