// ArrayListMsg: a list whose items are texts or nested lists, carried as one
// parameter value.  Text form (one line, no CR/LF):  ('a','b',('c','d'))  --
// "(" items separated by "," ")", a text item quoted with ', bytes 0x00-0x1F,
// 0x7F and % ' ( ) , ; < = > written as %XX (MerrowFormat.h).  Parse accepts
// exactly that form (blanks and tabs around the whole text are ignored,
// nesting up to 64 levels) and returns 0, or -1 leaving the list empty.
// GetValue(i) is the nested list at i (an empty list for a text item or an
// index out of range); GetStringEx(i) is the text at i (a nested list's text
// form for a list item; empty out of range).
#pragma once

#include <memory>
#include <string>
#include <vector>

class ArrayListMsg {
public:
    ArrayListMsg() = default;
    ArrayListMsg(const ArrayListMsg& other);
    ArrayListMsg& operator=(const ArrayListMsg& other);
    ArrayListMsg(ArrayListMsg&&) noexcept = default;
    ArrayListMsg& operator=(ArrayListMsg&&) noexcept = default;
    ~ArrayListMsg() = default;

    int Parse(const std::string& text);
    std::string ToString() const;
    void clear() { m_items.clear(); }
    int size() const { return static_cast<int>(m_items.size()); }

    void AddValue(const std::string& text);
    void AddValue(const ArrayListMsg& list);
    bool IsList(int index) const;
    ArrayListMsg GetValue(int index) const;
    std::string GetStringEx(int index) const;

    bool operator==(const ArrayListMsg& other) const;

private:
    struct Item {
        std::string text;
        std::unique_ptr<ArrayListMsg> list;   // set for a nested list
    };
    friend class ArrayListParser;
    void AppendTo(std::string& out) const;

    std::vector<Item> m_items;
};
