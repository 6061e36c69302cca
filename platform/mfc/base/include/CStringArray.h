// CStringArray.h - the framework's growable array of strings.
//
// Indexes are INT_PTR from 0.  GetAt, SetAt and operator[] outside the array
// are programming errors: GetAt gives an empty string there, SetAt ignores
// the call, operator[] (a reference) throws std::out_of_range, so no member
// ever touches memory outside the array.  InsertAt and RemoveAt clamp their
// position and count.
#pragma once

#include "CString.h"

#include <algorithm>
#include <vector>

class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    void SetSize(INT_PTR size) { m_items.resize(size > 0 ? static_cast<std::size_t>(size) : 0); }

    CString GetAt(INT_PTR i) const { return Valid(i) ? m_items[static_cast<std::size_t>(i)] : CString(); }
    void SetAt(INT_PTR i, const CString& s)
    {
        if (Valid(i))
            m_items[static_cast<std::size_t>(i)] = s;
    }
    CString& ElementAt(INT_PTR i) { return m_items.at(static_cast<std::size_t>(i)); }
    CString& operator[](INT_PTR i) { return ElementAt(i); }
    const CString& operator[](INT_PTR i) const { return m_items.at(static_cast<std::size_t>(i)); }

    INT_PTR Add(const CString& s)
    {
        m_items.push_back(s);
        return GetSize() - 1;
    }
    INT_PTR Append(const CStringArray& other)
    {
        const INT_PTR first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CStringArray& other) { m_items = other.m_items; }
    void InsertAt(INT_PTR i, const CString& s, INT_PTR count = 1)
    {
        const auto at = static_cast<std::size_t>(std::clamp<INT_PTR>(i, 0, GetSize()));
        if (count > 0)
            m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count), s);
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        if (!Valid(i) || count <= 0)
            return;
        const INT_PTR n = std::min(count, GetSize() - i);
        m_items.erase(m_items.begin() + i, m_items.begin() + i + n);
    }
    void RemoveAll() { m_items.clear(); }

    std::vector<CString>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CString>::const_iterator end() const { return m_items.end(); }

private:
    bool Valid(INT_PTR i) const { return i >= 0 && i < GetSize(); }
    std::vector<CString> m_items;
};
