// Helpers shared by the window sources: the message being handled (for
// Default), text conversion at the Qt edge, and the child windows of a
// window.  User-interface thread only.
#pragma once

#include "CString.h"
#include "CWnd.h"
#include "GbkText.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace mfc_win {

// The message a window is handling now, with the Qt handling of the event
// it came from (empty for messages that did not come from Qt).
struct MsgContext {
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::function<void()> qtDefault;
    bool defaultRan = false;
    MsgContext* prev = nullptr;
};

MsgContext* CurrentMsg();

class MsgScope {
public:
    explicit MsgScope(MsgContext& ctx);
    ~MsgScope();
    MsgScope(const MsgScope&) = delete;
    MsgScope& operator=(const MsgScope&) = delete;

private:
    MsgContext& m_ctx;
};

inline QString ToQ(const char* gbk)
{
    if (!gbk)
        return QString();
    std::u16string u = mfc::GbkToUtf16(gbk);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

inline CString FromQ(const QString& text)
{
    return CString(mfc::Utf16ToGbk(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                       static_cast<size_t>(text.size()))));
}

// The child windows of a window, in widget order (the tab order of a
// template's controls); widgets without an owner are looked through.
std::vector<CWnd*> ChildWindows(const QWidget* widget);

// The first child window, in the same order, for which `match` holds; the
// walk stops there.  nullptr when none does.
CWnd* FindChildWindow(const QWidget* widget, const std::function<bool(CWnd*)>& match);

// Qt window flags for a top-level window of these styles.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle);

// GetSystemMetrics beyond the screen and work-area sizes (WinSystem.cpp).
int MoreSystemMetrics(int index);

// Makes the services usable by windows: the Qt services unless a program
// or test installed its own.
void EnsureServices();

} // namespace mfc_win
