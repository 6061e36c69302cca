// CNMO: one item of a managed object of the network manager: its identifier
// (such as "1.1.3.2.1.6"), instance (identifier "." object key), value text
// and time stamp text.  A plain copyable value.
#pragma once

#include <string>

class CNMO {
public:
    CNMO() = default;
    CNMO(const std::string& oid, const std::string& instance, const std::string& value,
         const std::string& timeStamp)
        : m_sOid(oid), m_sInstance(instance), m_sValue(value), m_sTimeStamp(timeStamp)
    {
    }

    const std::string& GetOid() const { return m_sOid; }
    const std::string& GetInstance() const { return m_sInstance; }
    const std::string& GetValue() const { return m_sValue; }
    const std::string& GetTimeStamp() const { return m_sTimeStamp; }
    void SetOid(const std::string& v) { m_sOid = v; }
    void SetInstance(const std::string& v) { m_sInstance = v; }
    void SetValue(const std::string& v) { m_sValue = v; }
    void SetTimeStamp(const std::string& v) { m_sTimeStamp = v; }

    bool operator==(const CNMO& o) const
    {
        return m_sOid == o.m_sOid && m_sInstance == o.m_sInstance && m_sValue == o.m_sValue
            && m_sTimeStamp == o.m_sTimeStamp;
    }

private:
    std::string m_sOid;
    std::string m_sInstance;
    std::string m_sValue;
    std::string m_sTimeStamp;
};
