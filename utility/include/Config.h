// CConfig / CConfigImpl: a tree of configuration nodes of text keys and values.
//
// File format read by CConfigImpl::Load: one "key = value" pair a line.  A line
// ends at CR, LF or the end of the file (so CR LF ends a line and then an
// empty one).  Each line is trimmed of blanks and tabs (nothing else counts as
// blank); empty lines, lines whose first byte is '#' and lines without '=' are
// skipped, so "[Section]" lines of a profile file sharing the same file are
// ignored.  The key is the text before the first '=', the value everything
// after it, both trimmed; a value keeps further '=', '#' and inner blanks.  A
// later line with the same key wins.  Keys and values are bytes (GBK text)
// without escapes; keys compare byte-wise and are case-sensitive.  When the
// file cannot be opened or is not a regular file (a folder, a device, a pipe),
// "打开配置文件失败" and the path are printed on standard output and Load
// returns -1 with the node unchanged; a file without any usable
// line returns 0 and keeps the node's keys.
//
// Hierarchy: keys are dotted names.  GetProperties("logger") hands out the
// child node holding every key that starts with "logger." with that prefix
// removed ("logger.file.level" becomes "file.level"; a bare "logger." is not
// taken).  The child is made once and cached; it holds a copy of the keys
// taken when it was made, so later changes of the parent do not reach it.
// GetProperties("") returns the node itself.  Child pointers stay owned by the
// node that made them and are valid until that node is destroyed, cleared or
// loaded with the drop flag.
//
// Lists: a list value is split at every ',' with each item trimmed; an empty
// final item after a trailing ',' is dropped ("a," is one item, "," one empty
// item); a list is written back joined with ", ".
//
// Threading: every operation may be called from any thread.  Each node has a
// key lock and a child-cache lock (both recursive); when both are held the key
// lock is taken first.  A child has its own locks.
//
// Nodes cannot be copied or assigned.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HobrinExport.h"
#include "VellMutex.h"

class HOBRIN_API CConfig {
public:
    CConfig() = default;
    virtual ~CConfig() = default;

    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;

    // List read with a default: when the key gives no item, the default (when
    // not blank) is split like a stored list.  0 when the list ends non-empty.
    virtual int GetProperty(const std::string& key, std::vector<std::string>& values,
                            const std::string& def) = 0;
    // Text read with a default: the default, unchanged, when the key is
    // absent; a key present with an empty value gives the empty value.
    // Always 0.
    virtual int GetProperty(const std::string& key, std::string& value, const std::string& def) = 0;
    // List read: -1 with an empty vector when the key is absent or empty.
    virtual int GetProperty(const std::string& key, std::vector<std::string>& values) = 0;
    // Text read: -1 with a cleared value when the key is absent.
    virtual int GetProperty(const std::string& key, std::string& value) = 0;
    // List write (items joined with ", ") and text write; both return 0.
    virtual int SetProperty(const std::string& key, const std::vector<std::string>& values) = 0;
    virtual int SetProperty(const std::string& key, const std::string& value) = 0;
    // Every key of this node in byte-wise order.
    virtual std::vector<std::string> GetKeys() = 0;
    // The child node for a (possibly dotted) name; never null.
    virtual CConfig* GetProperties(const std::string& name) = 0;
    // Replaces every key of this node with the source's keys, each put under
    // "prefix." when the prefix is not empty.  The child cache is untouched.
    virtual void SetProperties(const std::string& prefix, CConfig* source) = 0;
    virtual CConfig* GetCfgParent() = 0;
    virtual CConfig* GetCfgGlobal() = 0;
    // True when this node holds no key (cached children do not count).
    virtual bool IsEmpty() = 0;
};

class HOBRIN_API CConfigImpl : public CConfig {
public:
    CConfigImpl();
    explicit CConfigImpl(CConfig* parent);
    ~CConfigImpl() override;

    int GetProperty(const std::string& key, std::vector<std::string>& values,
                    const std::string& def) override;
    int GetProperty(const std::string& key, std::string& value, const std::string& def) override;
    int GetProperty(const std::string& key, std::vector<std::string>& values) override;
    int GetProperty(const std::string& key, std::string& value) override;
    int SetProperty(const std::string& key, const std::vector<std::string>& values) override;
    int SetProperty(const std::string& key, const std::string& value) override;
    std::vector<std::string> GetKeys() override;
    CConfig* GetProperties(const std::string& name) override;
    void SetProperties(const std::string& prefix, CConfig* source) override;
    CConfig* GetCfgParent() override;
    CConfig* GetCfgGlobal() override;
    bool IsEmpty() override;

    // Reads a configuration file into this node (see the file format above).
    // With drop true every cached child is destroyed first.  0 when the file
    // opened, -1 when it could not be opened or is not a regular file.
    int Load(const std::string& path, bool drop);
    // The same for a file's bytes held in memory.
    void LoadText(std::string_view text, bool drop);
    // Destroys every cached child, then removes every key.
    void Clear();

private:
    void DropChildren();

    CConfig* m_pParent = nullptr;
    std::map<std::string, std::string> m_mapKeys;
    CVellMutex m_mutexKeys;
    std::map<std::string, std::unique_ptr<CConfig>> m_mapChildren;
    CVellMutex m_mutexChildren;
};
