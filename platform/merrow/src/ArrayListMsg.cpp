/*
 * Turns ArrayListMsg items to and from their one-line text form. ToString writes "(" items ")"
 * with each text quoted and escaped, and Parse runs ArrayListParser over the blank-trimmed text.
 * Each item holds either a text or an owned nested list, and a non-null list marks a list item.
 * Parse fills a scratch list and swaps it in only on success, so a failure leaves the list empty
 * rather than half filled. Copies are deep, cloning every nested list, and equality compares item
 * kinds and contents recursively.
 */
#include "ArrayListMsg.h"

#include "MerrowFormat.h"
#include "TextEscape.h"

using namespace merrow;

// Recursive descent over one text: m_pos moves past each consumed byte and is shared by every
// recursion level.
class ArrayListParser {
public:
    explicit ArrayListParser(const std::string& text) : m_text(text) {}

    bool ParseAll(ArrayListMsg& out)
    {
        if (!ParseList(out, 1))
            return false;
        // Bytes left after the outer list refuse the text. For example, "('a')('b')" stops with
        // m_pos on the second '('.
        return m_pos == m_text.size();
    }

private:
    bool ParseList(ArrayListMsg& out, std::size_t depth)
    {
        // The outer list is depth 1, so 64 nested lists pass and a 65th level fails here before
        // recursing further, which bounds stack use.
        if (depth > kMaxContainerDepth || m_pos >= m_text.size() || m_text[m_pos] != '(')
            return false;
        ++m_pos;
        // An empty list "()" is accepted only right after the opening bracket; after an item a ')'
        // or ',' must follow, so "(,'a')" and "('a',)" both fail.
        if (m_pos < m_text.size() && m_text[m_pos] == ')') {
            ++m_pos;
            return true;
        }
        for (;;) {
            if (m_pos >= m_text.size())
                return false;
            ArrayListMsg::Item item;
            if (m_text[m_pos] == '(') {
                item.list = std::make_unique<ArrayListMsg>();
                if (!ParseList(*item.list, depth + 1))
                    return false;
            } else if (m_text[m_pos] == '\'') {
                ++m_pos;
                // The quoted text ends at the first structural byte, which must be the closing
                // quote, so "('a'b')" fails at 'b'.
                if (!ReadEscaped(m_text, m_pos, item.text))
                    return false;
                if (m_pos >= m_text.size() || m_text[m_pos] != '\'')
                    return false;
                ++m_pos;
            } else {
                return false;
            }
            out.m_items.push_back(std::move(item));
            if (m_pos >= m_text.size())
                return false;
            if (m_text[m_pos] == ')') {
                ++m_pos;
                return true;
            }
            if (m_text[m_pos] != ',')
                return false;
            ++m_pos;
        }
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

ArrayListMsg::ArrayListMsg(const ArrayListMsg& other)
{
    *this = other;
}

// Builds the deep copy in a local vector and swaps it in at the end, so *this is unchanged until
// all nested lists are cloned.
ArrayListMsg& ArrayListMsg::operator=(const ArrayListMsg& other)
{
    if (this == &other)
        return *this;
    std::vector<Item> items;
    items.reserve(other.m_items.size());
    for (const auto& it : other.m_items) {
        Item copy;
        copy.text = it.text;
        if (it.list)
            copy.list = std::make_unique<ArrayListMsg>(*it.list);
        items.push_back(std::move(copy));
    }
    m_items.swap(items);
    return *this;
}

int ArrayListMsg::Parse(const std::string& text)
{
    // Cleared first so that any refusal returns with no items.
    m_items.clear();
    ArrayListMsg parsed;
    const std::string trimmed = TrimBlanks(text);
    ArrayListParser parser(trimmed);
    if (!parser.ParseAll(parsed))
        return -1;
    m_items.swap(parsed.m_items);
    return 0;
}

void ArrayListMsg::AppendTo(std::string& out) const
{
    out.push_back('(');
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i)
            out.push_back(',');
        if (m_items[i].list) {
            m_items[i].list->AppendTo(out);
        } else {
            // Even an empty text is quoted, so a list holding one empty text is "('')" while an
            // empty list is "()".
            out.push_back('\'');
            AppendEscaped(out, m_items[i].text);
            out.push_back('\'');
        }
    }
    out.push_back(')');
}

std::string ArrayListMsg::ToString() const
{
    std::string out;
    AppendTo(out);
    return out;
}

void ArrayListMsg::AddValue(const std::string& text)
{
    Item item;
    item.text = text;
    m_items.push_back(std::move(item));
}

void ArrayListMsg::AddValue(const ArrayListMsg& list)
{
    Item item;
    item.list = std::make_unique<ArrayListMsg>(list);
    m_items.push_back(std::move(item));
}

bool ArrayListMsg::IsList(int index) const
{
    return index >= 0 && index < size() && m_items[index].list != nullptr;
}

ArrayListMsg ArrayListMsg::GetValue(int index) const
{
    // A text item or an index out of range gives an empty list, not an error.
    if (!IsList(index))
        return ArrayListMsg();
    return *m_items[index].list;
}

std::string ArrayListMsg::GetStringEx(int index) const
{
    if (index < 0 || index >= size())
        return std::string();
    // A list item yields its text form; an empty nested list gives "()".
    if (m_items[index].list)
        return m_items[index].list->ToString();
    return m_items[index].text;
}

bool ArrayListMsg::operator==(const ArrayListMsg& other) const
{
    if (m_items.size() != other.m_items.size())
        return false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& a = m_items[i];
        const Item& b = other.m_items[i];
        if ((a.list == nullptr) != (b.list == nullptr))
            return false;
        if (a.list ? !(*a.list == *b.list) : a.text != b.text)
            return false;
    }
    return true;
}
